// libs: tq_ui_settings
// The insights chart while its bars grow in: one frame of 30 days with their date labels, in a
// language whose dates ICU patterns (German), well inside a 60 Hz frame.
#include "QtBenchMain.h"
#include "ui/settings/WordsChart.h"

#include <QImage>
#include <QLocale>
#include <QPainter>

using namespace tq;

static void BM_WordsChartFrame30Days(benchmark::State& state)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QDate today(2026, 3, 30);
    QList<QPair<QDateTime, DayStats>> days;
    for (int i = 29; i >= 0; --i) {
        DayStats d;
        d.words = 40 + (i * 37) % 300;
        days.append({QDateTime(today.addDays(-i), QTime(12, 0)), d});
    }
    WordsChart chart;
    chart.resize(640, 200);
    chart.setDays(days, today);
    QImage img(chart.size(), QImage::Format_ARGB32_Premultiplied);
    double grow = 0;
    for (auto _ : state) {
        grow = grow >= 1 ? 0 : grow + 0.05;
        chart.setGrow(grow);
        chart.render(&img);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_WordsChartFrame30Days)->Unit(benchmark::kMillisecond);

TQ_QT_BENCHMARK_MAIN(QApplication)
