/*
 * Measures the colour and contrast of text in screenshots for the skin tests. Luminance and
 * contrast follow the WCAG 2 formulas. Pixels are forced opaque before any comparison, so alpha
 * alone never separates two colours. MeasureText and MeasureRenderedText take text to be the
 * pixels that differ from a blank screenshot of the same controls. MeasureTextOnPlain, and
 * MeasureRenderedText without a blank, take the region's most frequent colour as the background.
 */
#include "appearance/rendered_text.h"

#include <QHash>

#include <algorithm>
#include <vector>

#include <cmath>

namespace dq::testing {
namespace {

// Turns an sRGB channel of 0 to 255 into linear light. Values up to 0.04045 take the straight
// segment and higher ones the 2.4 power curve, so 0 gives 0 and 255 gives 1.
double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

QRgb Opaque(QRgb pixel) { return pixel | 0xFF000000u; }

// The colour with the most entries in counts.
QRgb MostFrequent(const QHash<QRgb, int>& counts) {
    // Empty counts give 0, which QColor reads as black. On equal counts, the first colour in the
    // hash's unspecified order wins.
    QRgb colour = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            colour = it.key();
        }
    }
    return colour;
}

// How many pixels of each colour shot has inside region.
QHash<QRgb, int> ColourCounts(const QImage& shot, const QRect& region) {
    QHash<QRgb, int> counts;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) ++counts[Opaque(shot.pixel(x, y))];
    }
    return counts;
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
    return 0.2126 * Linear(colour.red()) + 0.7152 * Linear(colour.green()) +
           0.0722 * Linear(colour.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TextColours MeasureText(const QImage& shot, const QImage& blank, const QRect& region) {
    // Clipping to both images keeps every pixel() read inside each image.
    const QRect inside = region & shot.rect() & blank.rect();
    QHash<QRgb, int> textCounts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (Opaque(shot.pixel(x, y)) != Opaque(blank.pixel(x, y))) ++textCounts[Opaque(shot.pixel(x, y))];
        }
    }
    TextColours found;
    if (textCounts.isEmpty()) return found;
    found.text = QColor(MostFrequent(textCounts));
    found.textPixels = textCounts.value(found.text.rgb());
    // Zero means no ratio yet, since a real contrast ratio is at least 1. The background kept is
    // the one the text contrasts least with.
    double worst = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (Opaque(shot.pixel(x, y)) != found.text.rgb()) continue;
            const QColor behind(Opaque(blank.pixel(x, y)));
            const double ratio = ContrastRatio(found.text, behind);
            if (worst == 0 || ratio < worst) {
                worst = ratio;
                found.background = behind;
            }
        }
    }
    return found;
}

RenderedContrast MeasureRenderedText(const QImage& shot, const QImage* blank, const QRect& region) {
    QRect inside = region & shot.rect();
    if (blank) inside &= blank->rect();
    // With a blank this value is unused, because the blank's own pixel is the background.
    const QRgb plain = blank ? 0 : MostFrequent(ColourCounts(shot, inside));
    std::vector<double> ratios;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb drawn = Opaque(shot.pixel(x, y));
            const QRgb behind = blank ? Opaque(blank->pixel(x, y)) : plain;
            if (drawn != behind) ratios.push_back(ContrastRatio(QColor(drawn), QColor(behind)));
        }
    }
    RenderedContrast found;
    found.textPixels = static_cast<int>(ratios.size());
    if (ratios.empty()) return found;
    // Takes index size*19/20: with 100 text pixels it is index 95, so the 5 ratios at indices 95
    // to 99 reach or pass it. A single pixel gives index 0.
    const auto core = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() * 19 / 20);
    std::nth_element(ratios.begin(), core, ratios.end());
    found.ratio = *core;
    return found;
}

TextColours MeasureTextOnPlain(const QImage& shot, const QRect& region, int minimumPixels) {
    const QHash<QRgb, int> counts = ColourCounts(shot, region & shot.rect());
    TextColours found;
    found.background = QColor(MostFrequent(counts));
    double best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = ContrastRatio(QColor(it.key()), found.background);
        // Colours under minimumPixels are skipped, so stray anti-aliased shades never become the
        // text colour. If none qualify, text stays an invalid QColor and textPixels stays 0.
        if (it.value() >= minimumPixels && ratio > best) {
            best = ratio;
            found.text = QColor(it.key());
            found.textPixels = it.value();
        }
    }
    return found;
}

}  // namespace dq::testing
