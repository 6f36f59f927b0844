// LibreOffice Calc with the program running: a sheet has a million rows, and no question of the
// program's may make Calc do work that grows with it. A word typed in a cell shows at once and
// Calc rests afterwards.

#include "RealProgram.h"
#include "support/AtSpi.h"

#include <QElapsedTimer>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <utility>

namespace tq {

using namespace realprogram;

namespace {

// The text of the sheet's first cell, found below the table without walking its cells.
QString firstCell(qint64 pid)
{
    std::function<QString(AtspiAccessible*, int)> find = [&](AtspiAccessible* node, int depth) -> QString {
        if (desktoptest::roleOf(node) == ATSPI_ROLE_TABLE) {
            AtspiTable* table = atspi_accessible_get_table_iface(node);
            if (!table)
                return {};
            const desktoptest::Node cell(atspi_table_get_accessible_at(table, 0, 0, nullptr));
            g_object_unref(table);
            return cell ? desktoptest::textOf(cell.p) : QString();
        }
        for (int i = 0; depth < 16 && i < std::min(atspi_accessible_get_child_count(node, nullptr), 60); ++i) {
            const desktoptest::Node c(atspi_accessible_get_child_at_index(node, i, nullptr));
            if (c && desktoptest::showing(c.p))
                if (const QString t = find(c.p, depth + 1); !t.isNull())
                    return t;
        }
        return {};
    };
    const desktoptest::Node app = desktoptest::application(pid);
    return app ? find(app.p, 0) : QString();
}

// Calc's processor time for typing `rows` into the cells below the selected one, counted until
// Calc rests.
double typingCost(qint64 pid, const QStringList& rows)
{
    const double before = cpuSeconds(pid);
    for (const QString& row : rows) {
        run("xdotool", {"type", "--delay", "40", row});
        run("xdotool", {"key", "Return"});
    }
    double last = -1;
    waitFor([&] {
        QTest::qWait(400);
        const double now = cpuSeconds(pid);
        return std::exchange(last, now) == now;
    }, testwait::kPatience);
    return last - before;
}

// Calc with a fresh profile, killed when the test ends.
class Calc : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs the desktop session";
        if (!LibreOffice::installed({"localc"}))
            GTEST_SKIP() << "LibreOffice Calc is not installed";
    }
    // Starts Calc and waits for its window (empty when none came); `pid` is its process.
    QString startCalc()
    {
        const QString window = office.start({"--calc"}, "LibreOffice Calc");
        pid = office.pid();
        return window;
    }

    LibreOffice office;
    qint64 pid = 0;
};

} // namespace

TEST_F(Calc, TurnedOffItCostsCalcWhatCalcCostsAlone)
{
    const QString window = startCalc();
    ASSERT_FALSE(window.isEmpty()) << "Calc showed no window";
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(desktoptest::activate(window));
    ASSERT_TRUE(waitFor([&] { return !firstCell(pid).isNull(); }, testwait::kPatience)) << "Calc's sheet is not read over accessibility";

    const QStringList rows = {"Harbour lights were counted", "seventeen herons on the breakwater", "The keeper wrote it down",
                              "and the tide came in slowly"};
    const double alone = typingCost(pid, rows);

    Program program(" world, and more");
    QJsonObject settings = program.settings();
    settings.insert("isEnabled", false);
    program.writeSettings(settings);
    program.start();
    ASSERT_TRUE(program.waitUntilRunning()) << program.log().toStdString();
    ASSERT_TRUE(desktoptest::activate(window));
    // Calc read once: its sheet has the focus, or a cell's text held as turned off.
    ASSERT_TRUE(program.until("Calc looked at", [&] {
        return program.log().contains("no field in org.libreoffice") || program.log().contains("is turned off");
    }));
    const double off = typingCost(pid, rows);
    screenshot("calc-turned-off.png");
    std::cout << "Calc typing: alone " << alone << " s, with the program turned off " << off << " s" << std::endl;
    EXPECT_LE(off, alone * 1.10) << "alone " << alone << " s\n" << program.seen();
}

TEST_F(Calc, StaysResponsiveWithTheProgramRunning)
{
    Program program(" world, and more");
    program.start();
    ASSERT_TRUE(program.waitUntilRunning()) << program.log().toStdString();

    const QString window = startCalc();
    ASSERT_FALSE(window.isEmpty()) << "Calc showed no window";
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(desktoptest::activate(window));

    ASSERT_TRUE(waitFor([&] { return firstCell(pid).isEmpty() && !firstCell(pid).isNull(); }, testwait::kPatience))
        << "Calc's sheet is not read over accessibility (first cell: "
        << (firstCell(pid).isNull() ? std::string("none") : firstCell(pid).toStdString()) << ", Calc's processor time "
        << cpuSeconds(pid) << " s)\n"
        << program.seen();

    // A word typed into the first cell shows in it at once, and Calc rests afterwards.
    run("xdotool", {"type", "--delay", "40", "Hello"});
    run("xdotool", {"key", "Return"});
    QElapsedTimer typed;
    typed.start();
    EXPECT_TRUE(waitFor([&] { return firstCell(pid) == QLatin1String("Hello"); }, testwait::kPatience))
        << firstCell(pid).toStdString() << "\n" << program.seen();
    EXPECT_LT(typed.elapsed(), 1000) << "ms until the cell showed the word";
    screenshot("calc-typed.png");
    const double before = cpuSeconds(pid);
    QTest::qWait(3000);
    const double busy = (cpuSeconds(pid) - before) / 3.0;
    EXPECT_LT(busy, 0.2) << "Calc used " << busy * 100 << " % of a processor while the program ran\n" << program.seen();
}

} // namespace tq
