#pragma once

#include "platform/Platform.h"
#include "platform/desktop/HtmlPage.h"

namespace platform {

/// The web view: it fetches a page with its style sheets and pictures through the web client, and lies over the
/// display tree as an overlay, where a drag scrolls it and a tap follows a link. The page that it holds stays
/// until the next one is complete.
class HtmlView final : public WebView, public Overlay {
public:
    explicit HtmlView(Platform& platform) : platform_(platform) {}
    ~HtmlView() override;

    void setOnStage(bool onStage) override;
    void setViewPort(const Rect& area) override;
    bool load(const std::string& url) override;
    void stop() override;
    const std::string& title() const override;
    const std::string& location() const override;

    Rect area() const override { return area_; }
    std::shared_ptr<const Bitmap> picture(double scale) override;
    void pointer(const PointerInput& input) override;

private:
    struct Touch {
        Point start;
        int startScroll = 0;
        bool dragging = false;
    };

    Size size() const { return {static_cast<int>(area_.width), static_cast<int>(area_.height)}; }
    void request(const std::string& url, int redirectsLeft);
    void receive(const std::string& url, const WebResponse& response, int redirectsLeft);
    void readArriving();
    void fail();
    /// Asks the owner, who may destroy the view meanwhile; the answer is then no.
    bool mayGoTo(const std::string& url);
    void scrollTo(int scroll);
    void updateListing();

    Platform& platform_;
    Rect area_;
    bool onStage_ = false;
    std::unique_ptr<HtmlPage> page_;
    std::unique_ptr<HtmlPage> arriving_; ///< Still waits for its style sheets and pictures.
    std::vector<Connection> requests_;
    std::size_t awaited_ = 0;
    int scroll_ = 0;
    std::optional<Touch> touch_;
    std::shared_ptr<const Bitmap> picture_;
    double pictureScale_ = 0;
    Lifetime lifetime_;
};

} // namespace platform
