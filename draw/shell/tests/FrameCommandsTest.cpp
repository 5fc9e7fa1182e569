/*
 * Checks how numbered commands reach their handlers and get their states, and how Qt input is
 * turned into Windows mouse flags and key codes. Handlers are registered for one number or for a
 * range, then run by triggering the action or executing the number. States change only when an
 * update pass asks the update handlers, either called directly or run by the idle timer. The
 * handlers capture the tests' locals by reference, so a changed local shows at the next pass.
 */
#include "FrameCommands.h"
#include "KeyCodes.h"

#include "draw/dialogs/ControlId.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(FrameCommands, OneActionPerNumberRoutedToItsHandler)
{
    FrameCommands commands;
    QAction *pen = commands.action(33132);
    EXPECT_EQ(commands.action(33132), pen);
    EXPECT_EQ(CommandId(pen), 33132);
    // Unlike action, find creates nothing: a number not yet asked for gives null.
    EXPECT_EQ(commands.find(40000), nullptr);

    std::vector<int> ran;
    commands.route(33132, [&](int command) { ran.push_back(command); });
    // Both ends belong to the range. The negated number, like the tenfold one below, shows in the
    // list which handler ran.
    commands.routeRange(33500, 33508, [&](int command) { ran.push_back(-command); });
    // A single route wins over a range that covers it.
    commands.route(33503, [&](int command) { ran.push_back(command * 10); });
    pen->trigger();
    commands.action(33505)->trigger();
    EXPECT_TRUE(commands.execute(33503));
    EXPECT_FALSE(commands.execute(33509));
    // 33505 falls to the range and gives -33505, 33503 goes to its single route and gives 335030,
    // and 33509 lies just past the range and adds nothing.
    EXPECT_EQ(ran, (std::vector<int>{33132, -33505, 335030}));
}

TEST(FrameCommands, UpdatePassSetsStatesFromTheHandlers)
{
    FrameCommands commands;
    int current = 33501;
    bool hasCurves = false;
    // The last argument marks the range's actions as radio items.
    commands.updateRange(
        33500, 33508, [&](int command, CommandState &state) { state.checked = command == current; }, true);
    commands.update(32901, [&](int command, CommandState &state) {
        state.checked = current == command;
        state.enabled = hasCurves;
    });
    QAction *plain = commands.action(57603);
    // Disabled by hand first, so that only the pass can account for its being enabled afterwards.
    plain->setEnabled(false);
    commands.route(57603, [](int) {});
    // A command that nothing handles is disabled, as the framework disables it.
    QAction *unhandled = commands.action(57604);
    commands.runUpdatePass();
    EXPECT_TRUE(commands.find(33501)->isChecked());
    EXPECT_FALSE(commands.find(33500)->isChecked());
    EXPECT_TRUE(commands.find(33500)->property("radioItem").toBool());
    EXPECT_FALSE(commands.find(32901)->isEnabled());
    // A handled command without an update handler is enabled by the pass.
    EXPECT_TRUE(plain->isEnabled());
    EXPECT_FALSE(plain->isCheckable());
    EXPECT_FALSE(unhandled->isEnabled());

    // 32901 lies outside the radio range, so the pass must also uncheck 33501 without checking
    // another item there.
    current = 32901;
    hasCurves = true;
    commands.runUpdatePass();
    EXPECT_FALSE(commands.find(33501)->isChecked());
    EXPECT_TRUE(commands.find(32901)->isChecked());
    EXPECT_TRUE(commands.find(32901)->isEnabled());
}

TEST(FrameCommands, IdleTimerRunsThePass)
{
    FrameCommands commands;
    bool enabled = true;
    commands.update(32902, [&](int, CommandState &state) { state.enabled = enabled; });
    commands.startIdleUpdates();
    // Changed only after the timer has started, and no pass is called here, so the disabled state
    // can come only from a timed pass while qWaitFor runs the event loop.
    enabled = false;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !commands.find(32902)->isEnabled(); }, 2000));
}

TEST(KeyCodes, MouseFlagsAndVirtualKeys)
{
    const struct
    {
        // Flags add up: right 0x02 and Shift 0x04 give 0x06; left 0x01, Control 0x08 and middle
        // 0x10 give 0x19. Alt has no flag.
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        unsigned flags;
    } mice[] = {
        {Qt::NoButton, Qt::NoModifier, 0},
        {Qt::LeftButton, Qt::NoModifier, 0x0001},
        {Qt::RightButton, Qt::ShiftModifier, 0x0006},
        {Qt::LeftButton | Qt::MiddleButton, Qt::ControlModifier, 0x0019},
        {Qt::NoButton, Qt::AltModifier, 0},
    };
    for (const auto &m : mice)
        EXPECT_EQ(MouseFlags(m.buttons, m.modifiers), m.flags) << m.flags;
    // Both Enter keys share one code, and a Qt key without a code of its own, such as the
    // exclamation mark, gives 0.
    const std::pair<int, int> keys[] = {
        {Qt::Key_A, 0x41},      {Qt::Key_L, 76},           {Qt::Key_7, 0x37},      {Qt::Key_Escape, 0x1B},
        {Qt::Key_Return, 0x0D}, {Qt::Key_Enter, 0x0D},     {Qt::Key_Delete, 0x2E}, {Qt::Key_F1, 0x70},
        {Qt::Key_F12, 0x7B},    {Qt::Key_QuoteLeft, 0xC0}, {Qt::Key_Left, 0x25},   {Qt::Key_Down, 0x28},
        {Qt::Key_Exclam, 0},
    };
    for (const auto &[qtKey, code] : keys)
        EXPECT_EQ(VirtualKey(qtKey), code) << qtKey;
}

} // namespace
