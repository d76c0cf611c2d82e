// Colours of text as rendered: the contrast ratio of two colours (WCAG 2's measure) and the
// contrast of the text found in a region of a screenshot.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace dq::testing {

// WCAG 2 relative luminance, 0 (black) to 1 (white).
double RelativeLuminance(const QColor& colour);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);

struct TextColours {
    QColor text;
    QColor background;  // the background the text stands out least against
    int textPixels = 0;
    double ratio() const { return ContrastRatio(text, background); }
};

// Text drawn as solid blocks (█), found by comparing a screenshot with one of the same
// controls without their text: the pixels that differ are text, their most frequent colour
// is the text colour, and the blank screenshot gives the background behind every text pixel,
// so gradients count where the text lies on them.
TextColours MeasureText(const QImage& shot, const QImage& blank, const QRect& region);

// Text as drawn, anti-aliased: the pixels of region where shot differs from blank (the same
// controls without their text) are the text, each held against the blank pixel behind it. The
// strokes of small Chinese characters rarely reach the full text colour, so the text's
// contrast is the one the cores of its strokes reach: the ratio that one pixel in twenty of
// the text reaches or passes (the odd pixel beyond it is where two strokes meet).
// blank may be null for text on a plain background, which is then the most frequent colour of
// the region.
struct RenderedContrast {
    double ratio = 0;
    int textPixels = 0;
};
RenderedContrast MeasureRenderedText(const QImage& shot, const QImage* blank, const QRect& region);

// Text on a plain background, from one screenshot (for controls whose size follows their
// text): the most frequent colour is the background, and the text colour the one of at least
// minimumPixels pixels that stands out most against it.
TextColours MeasureTextOnPlain(const QImage& shot, const QRect& region, int minimumPixels);

}  // namespace dq::testing
