/*
 * Turns a folder of stage files into graded entries and those entries into one SVG string.
 * gradeFolder fixes the order, package by package and stage by stage, and difficultyChart places
 * bars purely by index, so the order of the vector is the order of the drawing. The chart first
 * finds the highest difficulty to set the scale, then draws the grid, each package's bars with its
 * mean line and figures, and last the axis and caption. Later elements paint over earlier ones, so
 * the grid must come before the bars and the mean line after them.
 */
#include "tools/stagegen/Chart.h"

#include <algorithm>
#include <cstdio>

#include "board/rules/Stage.h"
#include "tools/stagegen/StageFile.h"
#include "tools/stagegen/StageSet.h"

namespace stagegen {

namespace {

// The margins leave a plot of 1110 by 400: 1200 - 70 - 20 across and 580 - 56 - 124 down. The deep
// bottom margin holds the package name, four rows of figures and the caption.
constexpr double kWidth = 1200, kHeight = 580;
constexpr double kLeft = 70, kRight = 20, kTop = 56, kBottom = 124;
const char* const kColours[kPackages] = {"#f6c343", "#f39c4a", "#e8684a", "#c8507f",
                                         "#8e59b8", "#4f6fd1", "#2aa3b8"};

// All four values are passed on each call and a format uses as many as it needs, in order. Every
// conversion must be a floating-point one, so whole numbers are printed with %.0f. Text past 511
// characters is cut off.
std::string fmt(const char* format, double a = 0, double b = 0, double c = 0, double d = 0) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, a, b, c, d);
    return buffer;
}

// A round top for the scale: a few steps of each power of ten.
double niceTop(double value) {
    // Ends with the largest power of ten below the value, or 1: for 730 the step goes 1, 10, 100
    // and stops, since 1000 is not below 730.
    double step = 1;
    while (step * 10 < value) step *= 10;
    // The first multiple that reaches the value wins, so 730 gives 8 * 100 = 800. The loop above
    // left the value at no more than 10 * step, so the last multiple fits at the latest.
    for (double m : {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0}) {
        if (m * step >= value) return m * step;
    }
    return 10 * step;
}

}  // namespace

std::vector<SetEntry> gradeFolder(const std::filesystem::path& dir) {
    std::vector<SetEntry> set;
    for (int p = 1; p <= kPackages; ++p) {
        for (int s = 1; s <= kStagesPerPackage; ++s) {
            const auto text = readText(stagePath(dir, p, s));
            // A stage that is missing or cannot be read is left out without a message, and the
            // later bars close up over the gap.
            if (!text) continue;
            const rules::Stage stage = rules::stageOf(rules::parseMap(*text));
            set.push_back({p, s, stage, setGrade(stage.grid)});
        }
    }
    return set;
}

std::string difficultyChart(const std::vector<SetEntry>& points) {
    // Starting from 1 keeps the top of the scale above zero, which yOf divides by, even with no
    // points or only zero difficulties.
    std::int64_t most = 1;
    for (const SetEntry& p : points) most = std::max(most, p.grade.difficulty);
    const double top = niceTop(static_cast<double>(most));
    const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
    // A full set of 420 stages gets bars about 2.64 wide. The lower limit of 1 avoids a division
    // by zero for an empty set.
    const double barW = plotW / std::max<size_t>(points.size(), 1);
    // SVG counts y downwards, so the top value lands at 56 and zero at 456.
    auto yOf = [&](double v) { return kTop + plotH * (1 - v / top); };

    std::string svg =
        fmt("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" "
            "viewBox=\"0 0 %.0f %.0f\" font-family=\"sans-serif\">\n",
            kWidth, kHeight, kWidth, kHeight);
    svg += fmt("<rect width=\"%.0f\" height=\"%.0f\" fill=\"#1d2233\"/>\n", kWidth, kHeight);
    svg +=
        fmt("<text x=\"%.0f\" y=\"30\" fill=\"#f2f2f2\" font-size=\"18\">Stage difficulty "
            "(grader score) by package; outlined: the stand-out stages 20, 40 and 60</text>\n",
            kLeft);
    for (int i = 0; i <= 5; ++i) {
        const double v = top * i / 5, y = yOf(v);
        svg += fmt("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#3a4158\"/>\n",
                   kLeft, y, kWidth - kRight, y);
        svg +=
            fmt("<text x=\"%.1f\" y=\"%.1f\" fill=\"#c9cbd3\" font-size=\"12\" "
                "text-anchor=\"end\">%.0f</text>\n",
                kLeft - 8, y + 4, v);
    }
    for (int p = 1; p <= kPackages; ++p) {
        // Bars start at kLeft or further right, so a negative `first` can only mean that no bar of
        // this package was drawn yet.
        double first = -1, last = -1, sum = 0;
        int n = 0;
        // `i` runs over the whole set, not the package. The mean line and labels span from the
        // package's first bar to its last, so they fit only while its stages stand together in the
        // vector.
        for (size_t i = 0; i < points.size(); ++i) {
            if (points[i].package != p) continue;
            const SetEntry& pt = points[i];
            const double x = kLeft + barW * i, y = yOf(static_cast<double>(pt.grade.difficulty));
            svg += fmt("<rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" ", x, y,
                       std::max(barW - 0.6, 0.5), kTop + plotH - y);
            svg += std::string("fill=\"") + kColours[p - 1] + "\"" +
                   (pt.stage % 20 == 0 ? " stroke=\"#ffffff\" stroke-width=\"0.8\"" : "") + "/>\n";
            first = first < 0 ? x : first;
            last = x + barW;
            sum += static_cast<double>(pt.grade.difficulty), ++n;
        }
        // A package without stages gets no line or labels, and its mean would divide by zero.
        if (n == 0) continue;
        const double mean = sum / n, y = yOf(mean);
        svg +=
            fmt("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#ffffff\" "
                "stroke-width=\"2\" stroke-dasharray=\"6 3\"/>\n",
                first, y, last, y);
        svg +=
            fmt("<text x=\"%.1f\" y=\"%.1f\" fill=\"#ffffff\" font-size=\"12\" "
                "text-anchor=\"middle\">mean %.0f</text>\n",
                (first + last) / 2, y - 6, mean);
        svg +=
            fmt("<text x=\"%.1f\" y=\"%.1f\" fill=\"#c9cbd3\" font-size=\"13\" "
                "text-anchor=\"middle\">package %.0f</text>\n",
                (first + last) / 2, kHeight - kBottom + 22, p);
        const PackageFigures f = figuresOf(points, p);
        const double mid = (first + last) / 2, below = kHeight - kBottom + 22;
        // Used as a format itself: it opens the text element at a position, and each row below
        // appends its own figure and the closing tag.
        const char* const row =
            "<text x=\"%.1f\" y=\"%.1f\" fill=\"#9fa3b3\" font-size=\"11\" "
            "text-anchor=\"middle\">";
        svg += fmt(row, mid, below + 18) + fmt("%g bulbs", f.medianBulbs) + "</text>\n";
        svg += fmt(row, mid, below + 33) + fmt("&quot;?&quot; %.0f %%", 100 * f.questionShare) +
               "</text>\n";
        svg += fmt(row, mid, below + 48) + fmt("trial %.0f %%", 100 * f.trialShare) + "</text>\n";
        svg += fmt(row, mid, below + 63) + fmt("longest %g", f.medianLongestTrial) + "</text>\n";
    }
    svg += fmt("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#c9cbd3\"/>\n",
               kLeft, kTop + plotH, kWidth - kRight, kTop + plotH);
    svg +=
        fmt("<text x=\"%.1f\" y=\"%.1f\" fill=\"#c9cbd3\" font-size=\"12\" "
            "text-anchor=\"middle\">stages 1..60 of each package, in play order; under each "
            "package its medians of bulbs and of the longest trial (rounds), and the shares "
            "with a &quot;?&quot; bulb and needing a trial</text>\n",
            kLeft + plotW / 2, kHeight - 10);
    return svg + "</svg>\n";
}

}  // namespace stagegen
