#pragma once

#include "platform/Graphics.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// One web page, laid out and painted by litehtml, which runs no scripts. It fetches nothing: it names the
/// style sheets and pictures that it wants, and is given them. One CSS pixel is one stage unit.
class HtmlPage {
public:
    HtmlPage(Graphics& graphics, std::string url, std::string html);
    ~HtmlPage();

    const std::string& url() const;
    const std::string& title() const;

    /// Reads the page with all that it has been given so far. Answers the addresses that it newly wants, or
    /// nothing if the page is too large or too tangled to lay out between two frames.
    std::optional<std::vector<std::string>> read(Size view);
    void give(const std::string& url, const std::string& bytes);

    // The rest is for a page that has been read.

    /// Lays the page out for a view of that size, and answers its height.
    int layOut(Size view);
    Bitmap paint(int scroll, double scale);
    /// Where the link at a point of the view leads; empty if there is none.
    std::string linkAt(Point point, int scroll) const;

private:
    class Container;
    std::unique_ptr<Container> container_;
};

} // namespace platform
