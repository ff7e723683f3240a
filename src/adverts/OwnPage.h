#pragma once

#include "adverts/Context.h"
#include "platform/Web.h"

#include <memory>
#include <string>

namespace adverts {

/// The web view of one of the maker's own surfaces. It loads the page out of sight, judges it, shows it while
/// started, and sends taps on it to the browser. The NG list plays no part here.
class OwnPage {
public:
    /// Either report may stop the page, or destroy it.
    struct Reports {
        platform::Callback shown;
        platform::Callback failed;
    };

    OwnPage(const Context& context, std::string adUrl, const platform::Rect& area, Reports reports);
    OwnPage(const OwnPage&) = delete;
    OwnPage& operator=(const OwnPage&) = delete;

    /// Shows the good page that it holds, or else loads one.
    void _start();
    /// Takes the view out of sight. It keeps its page, and a load under way goes on.
    void _stop();
    /// Stops, and lets the view and its page go.
    void _deleteWebView();

    bool StartFlg() const { return StartFlg_; }

private:
    void createWebView();
    void judge();
    void show();
    void fail();
    bool onLocationChanging(const std::string& target);

    Context context_;
    std::string adUrl_;
    std::string adUrl_ram_; ///< The address of the last load.
    platform::Rect area_;
    Reports reports_;
    bool compFlg_ = false; ///< It holds a good page.
    bool StartFlg_ = false;
    std::unique_ptr<platform::WebView> webView_;
};

} // namespace adverts
