#include "ToolViewTable.h"

#include "ToolViewViews.h"

#include <QHash>

#include <functional>

namespace {

// The tool views: members in construction order with their operation modes; attach order;
// overlay order; own window class; cursor; the steps of left down, left up, move, right down,
// right up, double click, key down, key up and wheel; steps after the attach.
const ToolViewRow Rows[] = {
    // The view without tools: the mouse goes to the base view alone.
    {"CQoInitView", {}, nullptr, nullptr, false, 0, {"B", "B", "B", "B", "Default", nullptr, nullptr}},
    // Navigation: zoom in, zoom out, fit all, pan. None of them snaps.
    {"CZqFangDaView",
     {{"E", "CZqFangDaTool", 11158}},
     "E",
     "E base",
     false,
     617,
     {"P E B R", "P E R", "P Drag B", "P E* Free", "P E* Default R", nullptr, "B Esc-clear R", nullptr, "B"}},
    {"CZqSuoXiaoView",
     {{"Sel", "CZqSelectTool", 11093}, {"E", "CZqSuoXiaoTool", 11159}},
     "E",
     "E base",
     false,
     618,
     {"P E B~ R", "P E B~ R", "P Drag B", "P E* Free", "P E* Default R", nullptr, "B Esc-clear R", nullptr,
      "B"}},
    {"CZqFullView",
     {{"E", "CZqFullTool", 11160}},
     "E",
     "E base",
     false,
     0,
     {"P E R B", "P", "P B", "P E* Free", "P E* R", nullptr, "B", nullptr, "B"},
     "Post Fit R"},
    {"CZqMoveView",
     {{"E", "CZqMoveTool", 11161}},
     "E",
     "E base",
     false,
     619,
     {"P E", "P E", "P E", "P E*", "P E*", "P E", "B E* Esc-clear R"}},
    {"CZqArrowView",
     {{"E", "CZqArrowTool", 11196}},
     "E",
     "snap E base",
     false,
     0,
     {"P S E B", "P S E0 R", "P S E B", "P E", "P E0", nullptr, "B E* I"}},
    {"CZqArtPenView",
     {{"E", "CZqArtPenTool", -1}},
     "E",
     "E base",
     false,
     621,
     {"P S E", "P S E*", "P S E* B~", "P", "P", nullptr, "B"}},
    {"CZqBasicFillView",
     {{"Sel", "CZqSelectTool", 11093}, {"E", "CZqBasicFillTool", -1}},
     "Sel E",
     "Sel E base",
     false,
     0,
     {"P S Sel E", "P S Sel E", "P S Sel B~", "P E", "P", nullptr, "E* B"}},
    {"CZqBoLangXianView",
     {{"pick", "CZqCurvePickTool", 11101}, {"wave", "CZqBoLangXianTool", 11103}},
     "pick wave",
     "pick wave snap base",
     true,
     0,
     {"P S pick* wave* B", "P S pick* wave*", "P S pick* B", "P pick* wave*", nullptr, nullptr, "wave* B"}},
    {"CZqCaiKaiView",
     {{"E", "CZqCaiKaiTool", 11128}, {"Sel", "CZqSelectTool", 11093}},
     "Sel E",
     "snap E Sel base",
     true,
     0,
     {"P S B~ Sel E B", "P S Sel E", "P S Sel E B", "P E", "P E", nullptr, "Sel* E*"}},
    {"CZqCPTiquView",
     {{"E", "CZqCPTiquTool", 11127}, {"Sel", "CZqSelectTool", 11093}},
     "Sel E",
     "Sel E base",
     true,
     0,
     {"P S Sel E* B", "P S Sel E*", "P S Sel E* B", "P E*", "P", nullptr, "B Sel* E*"}},
    {"CZqCurveBreakView",
     {{"E", "CZqCurveBreakTool", 11116}, {"Sel", "CZqSelectTool", 11093}},
     "Sel E",
     "snap E Sel base",
     false,
     0,
     {"P S Sel E0 R", "P S Sel E0 R", "P In S Sel E0 R", "P S E R", "P E* R", nullptr, "Sel* E* B"}},
    {"CZqDaKongView",
     {{"E", "CZqDaKongTool", 11120}},
     "E",
     "E near base",
     true,
     0,
     {"P S E* B", "P S", "P In S B", "P E*", nullptr, nullptr, "B E* Esc-clear R"}},
    {"CZqDaZaoView",
     {{"E", "CZqDaZaoTool", 11207}},
     "E",
     "snap E",
     false,
     0,
     {"P S E B", "P S E0", "P S E B", "P S E", "P S E0", nullptr, "B E*"}},
    {"CZqDesaltView",
     {{"E", "CZqDesaltTool", -1}},
     "E",
     "E base",
     false,
     -1,
     {"P S E", "P S E*", "P S E* B~", "P", "P", nullptr, "E* B"}},
    {"CZqDigRegionView",
     {{"E", "CZqDigRegionTool", 11127}, {"Sel", "CZqSelectTool", 11093}},
     "Sel E",
     "Sel E base",
     true,
     0,
     {"P S Sel E B", "P S Sel E*", "P S Sel E* B", "P E", "P", nullptr, "B Sel* E*"}},
    // The overlay is the view's own: the selection tool in save mode, else the engine, then
    // the base's marks.
    {"CZqElementRoomView",
     {{"E", "CZqElementRoomTool", -1}, {"Sel", "CZqSelectTool", 11093}},
     "E Sel",
     nullptr,
     false,
     0,
     {"P S B [Sel] [!E]", "P B S [Sel] [!E]", "P B [Sel] [!E]", "P S Default Menu", "P S Default E0", nullptr,
      "B E*", ""}},
    {"CZqEntityMirrorView",
     {{"E", "CZqEntityMirrorTool", 11123}, {"Sel", "CZqSelectTool", 11093}},
     "Sel E",
     "Sel E base",
     false,
     0,
     {"P S Sel E* B", "P S Sel E*", "P S Sel E* B", "P E*", nullptr, nullptr, "B Sel* E*", "E B"}},
    {"CZqEntityMoveView",
     {{"E", "CZqEntityMoveTool", 11121}, {"Sel", "CZqSelectTool", 11093}},
     "Sel E",
     "Sel E base",
     true,
     0,
     {"P S Sel E B", "P S Sel E", "P S Sel E B", "P E", "P", nullptr, "B Sel* E*"}},
    {"CZqEntityRotateView",
     {{"E", "CZqEntityRotateTool", 11131}, {"Sel", "CZqSelectTool", 11093}},
     "Sel E",
     "Sel E base",
     false,
     0,
     {"P S Sel E B", "P S Sel E", "P S Sel E B", "P E", nullptr, nullptr, "B E*"}},
    {"CZqEntitySymmetryView",
     {{"Sel", "CZqSelectTool", 11093}, {"E", "CZqEntitySymmetryTool", 11122}},
     "E Sel",
     "Sel base",
     false,
     0,
     {"P S Sel E* B", "P S Sel E* R", "P S Sel E* B", "P S E* B", nullptr, nullptr, "Sel* E* B"}},
    {"CZqFillAreaDelView",
     {{"E", "CZqFillAreaDelTool", 11203}},
     "E",
     "snap E base",
     false,
     0,
     {"P E B", "P S E R", "P S E B", "P E0", "P E0", nullptr, "B E* I"}},
    {"CZqFreeDrawView",
     {{"E", "CZqFreeDrawTool", -1}},
     "E",
     "E base",
     false,
     621,
     {"P S E", "P S E*", "P S E* B~", "P E", "P E", nullptr, "E* B"}},
    {"CZqHuaWeiView",
     {{"E", "CZqHuaWeiTool", 11189}, {"Sel", "CZqSelectTool", 11093}},
     "Sel E",
     "E Sel snap base",
     false,
     0,
     {"P S Sel E", "P S Sel E0", "P S E0 Sel", "P E", "P E0", nullptr, "B Sel* E*"}},
    {"CZqHuaYangXView",
     {{"E", "CZqHuaYangXTool", 11092}},
     "E",
     "snap E",
     false,
     0,
     {"P S E B", "P S E0", "P S E B", "P S E", "P S E", nullptr, "B E*"}},
    {"CZqHVAlignView",
     {{"E", "CZqHVAlignTool", 11149}, {"Sel", "CZqSelectTool", 11093}},
     "E Sel",
     "E Sel base",
     true,
     0,
     {"P Sel E* B", "P Sel E*", "P Sel E* B", "P E*", "P", nullptr, "E* B"}},
    {"CZqJiaFengView",
     {{"E", "CZqJiaFengTool", 11129}, {"Sel", "CZqSelectTool", 11093}},
     "Sel E",
     "snap E Sel",
     true,
     0,
     {"P S Sel E", "P S Sel E", "P S Sel E", "P E", "P S E0", nullptr, "Sel* E*"}},
    {"CZqJiMingXianView",
     {{"Sel", "CZqSelectTool", 11093}, {"E", "CZqJiMingXianTool", 11102}},
     "Sel E",
     "Sel E base",
     true,
     407,
     {"P Snap-sub Sel E B", "P Sel E", "P Sel E B", "P Sel E", nullptr, nullptr, "Sel* E* B"}},
    {"CZqLianChuangView",
     {{"Sel", "CZqSelectTool", 11093},
      {"C", "CZqLianChuangTool", 11139},
      {"D", "CZqLianChuangDrawTool", 11139}},
     "Sel C D",
     "Sel D",
     true,
     0,
     {"P S Sel D I", "P S Sel D I", "P S Sel D0", "P D I", "P D0 I", nullptr, "B Sel* D* I"}},
    {"CZqLinearFillView",
     {{"Sel", "CZqSelectTool", 11093}, {"E", "CZqLinearFillTool", -1}},
     "Sel E",
     "Sel E base",
     false,
     0,
     {"P S Sel E B~", "P S Sel E*", "P S [Sel] E B~", "P Toggle E", "P", nullptr, "E* B"}},
    {"CZqLineCaoView",
     {{"E", "CZqLineCaoTool", 11194}},
     "E",
     "snap E base",
     false,
     0,
     {"P S E B", "P S E0 R", "P S E0 B", "P S E", "P E0", nullptr, "B E* I"}},
    {"CZqCrossPtPaiLieView",
     {{"E", "CZqCrossPtPaiLieTool", 11191}, {"Sel", "CZqSelectTool", 11093}},
     "Sel E",
     "E Sel snap base",
     false,
     0,
     {"P S Sel E", "P S Sel E", "P S Sel E0", "P S E", "P S E0", nullptr, "B Sel* E*"}},
    {"CZqDisplayMatMessageView",
     {{"E", "CZqDisplayMatMessageTool", -1}},
     "E",
     nullptr,
     false,
     0,
     {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"CZqLineColorAdjustView",
     {{"E", "CZqLineColorAdjustTool", -1}, {"Sel", "CZqSelectTool", 11093}},
     "E Sel",
     "Sel base",
     false,
     -1,
     {"P S Sel E", "P S Sel E*", "P S Sel B~", "P E", "P", nullptr, "E* B I"}},
    {"CZqLinePropertyDelView",
     {{"Sel", "CZqSelectTool", 11093}, {"E", "CZqLinePropertyDelTool", 11163}},
     "Sel E",
     "snap E Sel base",
     false,
     0,
     {"P S Sel E* B", "P Sel E*", "P S Sel E* B", "P E* Sel", nullptr, nullptr, "Sel* B"}},
    {"CZqLinePropertyView",
     {{"Sel", "CZqSelectTool", 11093}, {"E", "CZqLinePropertyTool", 11142}},
     "Sel E",
     "snap E Sel base",
     false,
     0,
     {"P S E* Sel B", "P S Sel E*", "P S E* Sel B", "P E*", nullptr, nullptr, "Sel* B"}},
    {"CZqLineZhenLieView",
     {{"E", "CZqLineZhenLieTool", 11200}},
     "E",
     "base E",
     false,
     0,
     {"P S E* R", "P S E* R", "P S E* R B", "P S E* R", nullptr, nullptr, "E* B"}},
    {"CZqLSHGongjuView",
     {{"Sel", "CZqSelectTool", 11093}, {"E", "CZqLSHGongjuTool", 11106}},
     "Sel E",
     "snap E Sel base",
     true,
     0,
     {"P S Sel Unit E* R B", "P S Sel E* R", "P S Sel E* B", "P E* Sel R", nullptr, nullptr,
      "B Sel* Esc-prompt R"}},
    {"CZqMandiView",
     {{"E", "CZqMandiTool", -1}, {"Sel", "CZqSelectTool", 11093}},
     "E Sel",
     "E Sel base",
     false,
     -1,
     {"P S [Sel] E", "P S [Sel] E*", "P S [Sel] E* B~", "P E", "P E0", nullptr, "Sel* E* B I"}},
    {"CZqMarkKouJuView",
     {{"Sel", "CZqSelectTool", 11093}, {"E", "CZqMarkKouJuTool", -1}},
     "Sel E",
     "Sel E base",
     false,
     0,
     {"P S Sel E", "P S Sel", "P S Sel B~", "P E", "P", nullptr, "B"}},
    {"CZqMarkMatView",
     {{"E", "CZqMarkMatTool", 11092}},
     "E",
     "snap E",
     false,
     0,
     {"P S E B", "P S E0", "P S E B", "P S E", "P S E", nullptr, "B E*"}},
    {"CZqParalView",
     {{"E", "CZqParalTool", 11115}, {"Sel", "CZqSelectTool", 11093}},
     "Sel E",
     "E Sel base",
     true,
     0,
     {"P S Sel E B R", "P S Sel E R", "P S In Sel E0 B R", "P S E R", nullptr, nullptr, "Sel* E* B R"}},
    {"CZqPartLoadView",
     {{"E", "CZqPartLoadTool", 11170}},
     "E",
     "base E",
     true,
     0,
     {"P S E* B", nullptr, "P S E* B", "P S E* B", nullptr, nullptr, "E* B"}},
    {"CZqPartSaveView",
     {{"E", "CZqPartSaveTool", 11169}},
     "E",
     "base E",
     true,
     0,
     {"P E* B", "P E* B", "P E* B", "P S E* B", nullptr, nullptr, "Esc-clear E* B"}},
    {"CZqPingJieView",
     {{"E", "CZqPingJieTool", 11117}, {"Sel", "CZqSelectTool", 11093}},
     "Sel E",
     "snap E Sel base",
     true,
     0,
     {"P S Sel E B", "P S E0 Sel", "P S E Sel B", "P E", "P E0", nullptr, "Sel* E*"}},
    {"CZqPtMoveView",
     {{"E", "CZqPtMoveTool", 11190}, {"Sel", "CZqSelectTool", 11093}},
     "Sel E",
     "E Sel snap base",
     false,
     0,
     {"P S Sel E", "P S Sel E", "P S Sel E", "P E", "P E0", nullptr, "B Sel* E* R"}},
    {"CZqRefreshJMXView",
     {{"Sel", "CZqSelectTool", 11093}, {"E", "CZqRefreshJMXTool", 11162}},
     "Sel E",
     "Sel E base",
     true,
     0,
     {"P Sel E* B", "P Sel E*", "P Sel E* B", "P E* Sel", "P Sel* E*", nullptr, "Sel* B"}},
    {"CZqScaleView",
     {{"E", "CZqScaleTool", 11201}, {"Sel", "CZqSelectTool", 11093}},
     "Sel E",
     "snap Sel E base",
     false,
     0,
     {"P S [Sel] E B", "P S [Sel] E R", "P S [Sel] E B", "P E", "P E0", nullptr, "B Sel* E* I"}},
    {"CZqSewLineTypeView",
     {{"E", "CZqSewLineTypeTool", 11115}, {"Sel", "CZqSelectTool", 11093}},
     "E Sel",
     "E Sel base",
     false,
     0,
     {"P S Sel", "P S Sel", "P S Sel B", "P S E", "P", nullptr, nullptr}},
    {"CZqSewMarkView",
     {{"E", "CZqSewMarkTool", 11092}},
     "E",
     "E base",
     false,
     620,
     {"P S E", "P S E", "P S E B", "P S E", "P", nullptr, nullptr}},
    {"CZqSignPtDelView",
     {{"E", "CZqSignPtDelTool", 11203}},
     "E",
     "snap E base",
     false,
     0,
     {"P S E B", "P S E R", "P S E B", "P E0", "P E0", nullptr, "B E* I", "E*"}},
    {"CZqSymModifyView",
     {{"E", "CZqSymModifyTool", 11188}, {"Sel", "CZqSelectTool", 11093}},
     "Sel E",
     "Sel E base",
     false,
     0,
     {"P S Sel E* B", "P S Sel E* B", "P S Sel E* B", "P S E* B", nullptr, nullptr, "Sel* E* B"}},
    {"CZqSystemDelView",
     {{"Sel", "CZqSelectTool", 11093}, {"E", "CZqSystemDelTool", 11164}, {"Sgn", "CZqSignPtDelTool", 11203}},
     "Sel E Sgn",
     "Sel E Sgn base",
     true,
     0,
     {"P Sel E Sgn B", "P Sel E Sgn R", "P Sel E0 Sgn B", "P E Sel Sgn0 B~", "P E* Sgn0 Default", nullptr,
      "Sel* E* Sgn* B", "Sgn* B"}},
    {"CZqTextureFillView",
     {{"Sel", "CZqSelectTool", 11093}, {"E", "CZqTextureFillTool", -1}},
     "Sel E",
     "Sel E base",
     false,
     0,
     {"P S Sel E", "P S Sel E", "P S Sel E B~", "P Menu E", "P", nullptr, "E*"}},
    {"CZqTuXingPenView",
     {{"E", "CZqTuXingPenTool", 11200}},
     "E",
     "base E",
     false,
     0,
     {"P S E* R", "P S E* R", "P S E* R B", "P S E* R", nullptr, nullptr, "E* B"}},
    {"CZqZhNTixingView",
     {{"E", "CZqZhNTixingTool", 11100}},
     "E",
     "Unit E base",
     true,
     0,
     {"P S E B", "P S E", "P S E B", "P S E0", "P S E0", nullptr, "E* VR* B Esc-clear R"},
     "Erase"},
    {"CZqZipSewView",
     {{"E", "m_ZipSewTool", 11185}},
     "E",
     "E base",
     false,
     0,
     {"P S E B", "P S E B", "P S E B", "P S E B", nullptr, nullptr, "B E*"}},
};

using ViewMaker = std::function<CQoTableToolView *(CQoViewDocument *, const ToolViewClass &, QWidget *)>;

template <class View> ViewMaker Make()
{
    return [](CQoViewDocument *document, const ToolViewClass &viewClass, QWidget *parent) {
        return new View(document, viewClass, parent);
    };
}

// The views with state, setters or pre-translation of their own.
const QHash<QString, ViewMaker> &OwnViews()
{
    static const QHash<QString, ViewMaker> views = {
        {QStringLiteral("CZqScaleView"), Make<CZqScaleView>()},
        {QStringLiteral("CZqMandiView"), Make<CZqMandiView>()},
        {QStringLiteral("CZqLinearFillView"), Make<CZqLinearFillView>()},
        {QStringLiteral("CZqJiMingXianView"), Make<CZqJiMingXianView>()},
        {QStringLiteral("CZqLSHGongjuView"), Make<CZqLSHGongjuView>()},
        {QStringLiteral("CZqEntityMirrorView"), Make<CZqEntityMirrorView>()},
        {QStringLiteral("CZqDisplayMatMessageView"), Make<CZqDisplayMatMessageView>()},
        {QStringLiteral("CZqTextureFillView"), Make<CZqTextureFillView>()},
        {QStringLiteral("CZqElementRoomView"), Make<CZqElementRoomView>()},
        {QStringLiteral("CZqBasicFillView"), Make<CZqBasicFillView>()},
        {QStringLiteral("CZqTuXingPenView"), Make<CZqTuXingPenView>()},
    };
    return views;
}

QList<ToolViewClass> &Classes()
{
    static QList<ToolViewClass> classes;
    return classes;
}

} // namespace

const QList<ToolViewClass> &ToolViewTable()
{
    QList<ToolViewClass> &classes = Classes();
    if (classes.isEmpty()) {
        for (const ToolViewRow &row : Rows) {
            ToolViewClass viewClass;
            QString error;
            if (!viewClass.Read(row, &error))
                qFatal("%s", qPrintable(error));
            classes.append(viewClass);
        }
    }
    return classes;
}

QStringList ToolViewTableErrors()
{
    QStringList errors;
    for (const ToolViewRow &row : Rows) {
        ToolViewClass viewClass;
        QString error;
        if (!viewClass.Read(row, &error))
            errors << error;
    }
    return errors;
}

const ToolViewClass *FindToolViewClass(const QString &name)
{
    for (const ToolViewClass &viewClass : ToolViewTable())
        if (QLatin1String(viewClass.row->viewClass) == name)
            return &viewClass;
    return nullptr;
}

CQoTableToolView *MakeTableToolView(const QString &name, CQoViewDocument *document, QWidget *parent)
{
    const ToolViewClass *viewClass = FindToolViewClass(name);
    if (!viewClass)
        return nullptr;
    const ViewMaker maker = OwnViews().value(name, Make<CQoTableToolView>());
    return maker(document, *viewClass, parent);
}

void RegisterToolViewTable(ViewRegistry &registry)
{
    CZqTextureFillView::RegisterMenu();
    CZqElementRoomView::RegisterMenu();
    for (const ToolViewClass &viewClass : ToolViewTable()) {
        const QString name = QString::fromLatin1(viewClass.row->viewClass);
        if (registry.HasFactory(name))
            continue;
        registry.Register(name, QStringLiteral("CQoBaseView"),
                          [name](ViewDocument &document, QWidget *parent) -> QWidget * {
                              auto *viewDocument = dynamic_cast<CQoViewDocument *>(&document);
                              if (!viewDocument || !viewDocument->GetViewLayer())
                                  return nullptr;
                              CQoTableToolView *view = MakeTableToolView(name, viewDocument, parent);
                              view->OnInitialUpdate();
                              return view;
                          });
    }
}
