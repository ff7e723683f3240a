#pragma once

#include "display/Node.h"
#include "display/TextLayout.h"
#include "display/TextStyle.h"

#include <string_view>

namespace platform {
class Graphics;
}

namespace display {

/// A node that shows text, given plain or as HTML. Texts are UTF-8; CR, LF and CR LF each break a line.
class TextField final : public Node {
public:
    TextField(platform::Graphics& graphics, TextStyle style);

    /// A new, empty field with the same style, in no tree: for measuring.
    std::shared_ptr<TextField> blankCopy() const;

    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    void setWordWrap(bool wrap);
    /// Recolours the present text, and plain text set later.
    void setTextColor(Color color);

    /// Line breaks read back as LF.
    std::string text() const;
    void setText(std::string_view text);

    /// Reads back as `<P ALIGN="LEFT"><FONT SIZE="28" COLOR="#FFFFFF">…</FONT></P>` for each line.
    std::string htmlText() const;
    /// Understands P, BR, FONT with COLOR and SIZE, and entities. Other tags are dropped.
    void setHtmlText(std::string_view html);

    /// The measures of the laid-out text, before any shrinking to fit.
    double textWidth() const { return layout().width; }
    double textHeight() const { return layout().height; }
    int lineCount() const { return static_cast<int>(layout().lines.size()); }
    /// True if the text is wider or higher than a box that does not grow with it.
    bool overflows() const;

    /// The field's rectangle in its own units, after auto-size.
    Rect box() const;
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// What to draw; null while there is no text.
    const std::shared_ptr<const Image>& image() const;

    Rect boundsUnder(const Matrix& map) const override { return map.map(box()); }
    bool covers(Point local) const override { return box().contains(local); }

private:
    const TextLayout& layout() const;
    void setLetters(Letters letters);
    void invalidate();

    platform::Graphics& graphics_;
    TextStyle style_;
    Letters letters_;
    mutable std::optional<TextLayout> layout_;
    mutable std::shared_ptr<const Image> image_;
};

} // namespace display
