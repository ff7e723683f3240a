/*
 * Loads packaged text files by name and hands out their tidied text. addFile builds a TextLoader,
 * whose constructor only schedules the read; the callback later fills loadText_. getLoadText
 * returns a view into the loader's own string, so clearing or re-adding that file ends the view's
 * validity.
 */
#include "script/TextManager.h"

#include "platform/Platform.h"
#include "toolkit/MyUtil.h"

namespace script {
namespace {

std::string normalise(std::string_view raw) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (raw.starts_with(BYTE_ORDER_MARK))
        raw.remove_prefix(BYTE_ORDER_MARK.size());

    std::string text;
    text.reserve(raw.size());
    char previous = 0;
    for (const char byte : toolkit::MyUtil::trim(raw)) {
        if (byte != '\n')
            text += byte;
        else if (previous != '\r')
            text += '\r';
        // Holds the raw byte, not the one written: "\n\n" must give two CRs, while "\r\n" gives
        // one.
        previous = byte;
    }
    return text;
}

} // namespace

TextLoader::TextLoader(platform::Platform& platform, const std::string& fileName) {
    urlLoader_ = platform.loop().after(0, [this, &files = platform.files(), fileName] {
        if (const auto raw = files.read(files.installDir() / "textfile" / fileName))
            loadText_ = normalise(*raw);
    });
}

void TextManager::addFile(const std::string& fileName) {
    // try_emplace leaves an existing entry alone, so the old loader has to go first.
    textLoaderArr_.erase(fileName);
    textLoaderArr_.try_emplace(fileName, platform_, fileName);
}

std::string_view TextManager::getLoadText(const std::string& fileName) const {
    const auto found = textLoaderArr_.find(fileName);
    return found == textLoaderArr_.end() ? std::string_view() : found->second.getText();
}

void TextManager::clearAllText() {
    for (auto& [name, loader] : textLoaderArr_)
        loader.clearText();
}

} // namespace script
