/*
 * Builds nearly all the sample site's answers once, in the constructor, and afterwards looks them
 * up by path. The pages are put together from the product table by advert, note and page, and the
 * pictures are drawn from each product's SVG and kept as PNG bytes. The three posting pages are
 * made anew at each call, since they repeat the message sent to them. The lookup returns a copy,
 * so a caller may change its answer without touching the site.
 */
#include "server/SampleSite.h"

namespace server {
namespace {

constexpr char TEXT[] = "text/plain; charset=utf-8";
constexpr int PICTURE_SIZE = 256;

// The id goes into the picture's path and the shop link as it stands, so it must need no URL
// escaping. The name and slogan go into the HTML unescaped.
struct Product {
    const char* id;
    const char* name;
    const char* slogan;
    const char* drawing; ///< SVG, 128 units square.
};

constexpr Product PRODUCTS[] = {
    {"soda", "失恋ソーダ", "しゅわっと忘れて、次の恋へ。",
     R"(<rect width="128" height="128" rx="28" fill="#8fd8ff"/><g stroke="#3b2337" stroke-width="5">
        <path d="M68 60 80 14H98" fill="none"/><path d="M34 40H94L86 112H42Z" fill="#8ff0c0"/>
        <path d="M64 96C38 78 52 60 64 72C76 60 90 78 64 96Z" fill="#f0508f"/></g>
        <circle cx="24" cy="28" r="7" fill="#fff"/><circle cx="108" cy="56" r="5" fill="#fff"/>)"},
    {"umbrella", "相合い傘（一人用）", "もう、肩はぬれません。",
     R"(<rect width="128" height="128" rx="28" fill="#ffe9a8"/><g stroke="#3b2337" stroke-width="5">
        <path d="M64 14V100Q64 112 53 112Q44 112 44 102" fill="none"/>
        <path d="M16 68Q20 24 64 24Q108 24 112 68Q96 56 80 68Q64 56 48 68Q32 56 16 68Z" fill="#f0508f"/></g>)"},
    {"clock", "言いわけ目覚まし", "遅刻の理由を、毎朝ひとつ。",
     R"(<rect width="128" height="128" rx="28" fill="#d9c4ff"/><g stroke="#3b2337" stroke-width="5">
        <circle cx="36" cy="34" r="15" fill="#ffd35e"/><circle cx="92" cy="34" r="15" fill="#ffd35e"/>
        <path d="M44 98 34 114M84 98 94 114"/><circle cx="64" cy="70" r="38" fill="#fff"/>
        <path d="M64 46V70L80 80" fill="none"/></g>)"},
};

// A strip is 100 pixels high, 84 and twice 8 of padding. A row is 172, which is 128 with 36 of
// padding and 8 of border, so nine rows and their ten margins of 18 make 1728.
constexpr char STYLES[] = R"(
body { margin: 0; background: #fff6f9; color: #3b2337; font: bold 22px sans-serif }
a[href] { display: block; color: #3b2337; text-decoration: none }
h1, p { margin: 0 }
h1 { font-size: 34px }
.tag { font-size: 16px; color: #8a6a80 }
.strip { padding: 8px 16px; height: 84px; background: #fff3c4 }
.strip img { float: left; width: 84px; height: 84px; margin-right: 18px }
.strip h1 { font-size: 30px }
.strip .tag { position: absolute; top: 8px; right: 16px }
.poster { padding: 5% 0; text-align: center }
.poster img { width: 36%; margin: 2% 0 }
.poster .button { width: 220px; margin: 3% auto 0; padding: 8px; border: 4px solid #3b2337; border-radius: 28px;
                  background: #f0508f; color: #fff }
.row { margin: 18px; padding: 18px; height: 128px; border: 4px solid #3b2337; border-radius: 28px; background: #fff }
.row img { float: left; width: 128px; height: 128px; margin-right: 22px }
.note { padding: 40px }
)";

// Works in one pass, so the ampersand of an entity just inserted is not escaped again. Quotes stay
// as they are: the result fits between tags but not inside an attribute.
std::string escaped(const std::string& text) {
    std::string html;
    for (const char c : text)
        html += c == '<' ? "&lt;" : c == '&' ? "&amp;" : std::string(1, c);
    return html;
}

// Both strings go in as HTML, so the caller must have escaped whatever needs it.
Answer page(const std::string& title, const std::string& body, int status = 200) {
    return {status, "<!DOCTYPE html><html lang='ja'><head><meta charset='utf-8'><title>" + title +
                        "</title><link rel='stylesheet' href='/sample/site.css'></head><body>" + body +
                        "</body></html>"};
}

// Only the text is escaped here, not the title. The pre element keeps the line breaks of a
// message.
Answer note(const std::string& title, const std::string& text = "これは見本のページです。", int status = 200) {
    return page(title, "<div class='note'><h1>" + title + "</h1><pre>" + escaped(text) + "</pre></div>",
                status);
}

// The style is both the CSS class and the choice of content, as only a poster gets the button.
std::string advert(const std::string& style, const Product& product) {
    const std::string id = product.id;
    return "<a class='" + style + "' href='/sample/shop?item=" + id + "'><img src='/sample/" + id +
           ".png'><p class='tag'>見本の広告</p><h1>" + product.name + "</h1><p>" + product.slogan + "</p>" +
           (style == "poster" ? "<p class='button'>くわしく見る</p>" : "") + "</a>";
}

/// Every network gets an equal share, on both systems and in both modes.
std::string videoNetworks() {
    // Each of the four endings gets a share of 25 from each of the four networks, so its shares
    // add up to 100.
    std::string pairs;
    for (const std::string network : {"vungle", "maio", "nend", "admob"})
        for (const std::string ending : {"_ios", "_ios_inter", "_and", "_and_inter"})
            pairs += '&' + network + "_key" + ending + "=sample-key&" + network + "_zone" + ending +
                     "=sample-zone&" + network + "_per" + ending + "=25";
    // Every pair was added with an ampersand before it, and the first one has to go.
    return pairs.substr(1);
}

} // namespace

SampleSite::SampleSite(platform::Graphics& graphics) {
    // The binding needs exactly three products: a fourth stops the build, and another order
    // changes which one each advert shows.
    const auto& [soda, umbrella, clock] = PRODUCTS;
    std::string wall;
    for (int round = 0; round < 3; ++round) // Enough to need scrolling.
        for (const Product& product : PRODUCTS)
            wall += advert("row", product);

    fixed_ = {
        {"/ad/pomr/pomr_600_500.php", page("見本の広告", advert("poster", umbrella))},
        {"/app_cm/300x250_disp_ver2.php", page("見本のお知らせ", advert("poster", clock))},
        {"/prof/index_ver3.php", page("見本のおすすめ", wall)},
        {"/api_v1/ad_ng_list.php", {200, "/sample/inside\r\nadnetwork.pomrina.invalid\r\n", TEXT}},
        {"/api_v1/get_reword_ver2.php", {200, videoNetworks(), TEXT}},
        {"/api_v1/get_movie_urlstall.php", {200, "http://video.pomrina.invalid/trailer", TEXT}},
        {"/install/pomr_install.php", {200, "ok", TEXT}},
        {"/APN/regist.php", {200, "ok", TEXT}},
        {"/api_v1/review.php", note("レビュー")},
        {"/qz-friend", note("友だち追加")},
        {"/qz-pomr", note("ポムリーナ")},
        {"/sample/shop", note("見本のお店")},
        {"/sample/inside", note("広告の中のページ")},
        {"/sample/site.css", {200, STYLES, "text/css"}},
    };
    for (const std::string slot : {"fotter", "header", "feed", "300_180", "icon"})
        fixed_["/ad/pomr/pomr_" + slot + ".php"] = page("見本の広告", advert("strip", soda));

    for (const Product& product : PRODUCTS) {
        platform::Bitmap picture;
        // At a scale of 256 / 128 = 2 the drawing fills the picture exactly.
        const platform::SvgJob job{
            product.drawing, PICTURE_SIZE / 128.0, {0, 0, PICTURE_SIZE, PICTURE_SIZE}, &picture};
        graphics.rasterise({&job, 1});
        // The path has to match the one that advert writes into its img element.
        fixed_["/sample/" + std::string(product.id) + ".png"] = {200, graphics.encodePng(picture), "image/png"};
    }
}

Answer SampleSite::answer(const std::string& path, const Query& query) const {
    if (const auto found = fixed_.find(path); found != fixed_.end())
        return found->second;
    // A request without in_msg gets an empty note; calling at without the check would throw.
    if (path == "/api_v1/tw_common.php" || path == "/api_v1/line_ver2.php" || path == "/api_v1/fb.php")
        return note("投稿", query.contains("in_msg") ? query.at("in_msg") : "");
    return note("404 Not Found", "ページが見つかりません。", 404);
}

} // namespace server
