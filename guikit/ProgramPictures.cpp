#include "ProgramPictures.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace {

struct PictureEntry
{
    // A Breeze icon path below the theme folder, or empty for a drawn picture.
    const char *breezeIcon = nullptr;
    // SVG text of a picture drawn here.
    const char *svg = nullptr;
    QSize size;
};

// The splash: the program title on a blue ground with a line drawing of a garment.
constexpr const char *SplashSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="480" height="300" viewBox="0 0 480 300">
<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">
<stop offset="0" stop-color="#1d4f91"/><stop offset="1" stop-color="#3d8fd1"/></linearGradient></defs>
<rect width="480" height="300" fill="url(#g)"/>
<path d="M300 70 l40 -20 l30 20 l30 -20 l40 20 l-15 45 l-20 -8 v120 h-70 v-120 l-20 8 z"
 fill="none" stroke="#ffffff" stroke-width="4" stroke-linejoin="round" opacity="0.85"/>
<path d="M340 50 q30 30 60 0" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.85"/>
<text x="36" y="150" font-family="sans-serif" font-size="38" font-weight="bold" fill="#ffffff">Inkframe</text>
<text x="36" y="192" font-family="sans-serif" font-size="30" fill="#dceaff">Express</text>
<rect x="36" y="250" width="408" height="6" rx="3" fill="#ffffff" opacity="0.35"/>
</svg>)svg";

// The login banner: 500 x 70, the title on a blue band.
constexpr const char *BannerSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="500" height="70" viewBox="0 0 500 70">
<defs><linearGradient id="b" x1="0" y1="0" x2="1" y2="0">
<stop offset="0" stop-color="#1d4f91"/><stop offset="1" stop-color="#5aa5e0"/></linearGradient></defs>
<rect width="500" height="70" fill="url(#b)"/>
<path d="M420 18 l14 -7 l10 7 l10 -7 l14 7 l-5 15 l-7 -3 v30 h-24 v-30 l-7 3 z"
 fill="none" stroke="#ffffff" stroke-width="2" stroke-linejoin="round"/>
<text x="20" y="44" font-family="sans-serif" font-size="26" font-weight="bold" fill="#ffffff">Inkframe Express</text>
</svg>)svg";

const QHash<int, PictureEntry> &table()
{
    static const QHash<int, PictureEntry> entries = {
        {ProgramPictures::LoginIcon, {"apps/48/kuser.svg", nullptr, QSize(48, 48)}},
        {ProgramPictures::PopupSuccess, {"status/64/dialog-positive.svg", nullptr, QSize(48, 48)}},
        {ProgramPictures::PopupRefusal, {"status/64/dialog-error.svg", nullptr, QSize(48, 48)}},
        {ProgramPictures::PopupPaperState, {"status/64/security-medium.svg", nullptr, QSize(48, 48)}},
        {ProgramPictures::LoginBanner, {nullptr, BannerSvg, QSize(500, 70)}},
        {ProgramPictures::Splash, {nullptr, SplashSvg, QSize(480, 300)}},
    };
    return entries;
}

QImage render(QSvgRenderer &renderer, QSize size)
{
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace

namespace ProgramPictures {

QString breezeFolder()
{
    const QString folder = qEnvironmentVariable("QELVO_ICON_FOLDER");
    return folder.isEmpty() ? QStringLiteral("/usr/share/icons/breeze") : folder;
}

bool contains(int number)
{
    return table().contains(number);
}

QSize naturalSize(int number)
{
    return table().value(number).size;
}

QImage picture(int number, QSize size)
{
    const auto found = table().constFind(number);
    if (found == table().constEnd())
        return {};
    const QSize target = size.isEmpty() ? found->size : size;
    if (found->svg) {
        QSvgRenderer renderer(QByteArray(found->svg));
        return render(renderer, target);
    }
    const QString path = QDir(breezeFolder()).filePath(QLatin1String(found->breezeIcon));
    if (!QFile::exists(path))
        return {};
    QSvgRenderer renderer(path);
    return render(renderer, target);
}

} // namespace ProgramPictures
