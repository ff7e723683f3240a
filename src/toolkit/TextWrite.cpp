/*
 * Types queued characters into a field at a pace counted in calls of writeLoop. addText appends
 * code points to the queue and colours them by the spans known at that moment. After writeStart,
 * writeLoop advances next_ through the queue, and place adds each visible character to the last
 * line or opens a new one. Written characters stay in the queue until clearText, so text can be
 * added at any time, but after Finished it takes another writeStart to go on.
 */
#include "toolkit/TextWrite.h"

#include "display/Html.h"
#include "platform/Utf8.h"
#include "toolkit/MyUtil.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

// Line feeds, carriage returns and the break from `kaigyo` are all queued as this one code, so
// writeLoop has a single case for them.
constexpr char32_t LINE_BREAK = U'Θ';
/// A letter of full height, by which the field is measured.
constexpr std::string_view PROBE = "あ";
/// A line ends this far before the field's right edge.
constexpr double RIGHT_MARGIN = 3;

std::string sizeAttribute(int size) {
    return "SIZE=\"" + std::to_string(size) + "\"";
}

void setWait(std::map<char32_t, int>& waits, std::string_view character, int frames) {
    // Only the first character of the text counts.
    if (!character.empty())
        waits[platform::decodeUtf8(character).front()] = std::max(frames, 0);
}

} // namespace

TextWrite::TextWrite(display::TextField& targetTextField)
    : field_(std::static_pointer_cast<display::TextField>(targetTextField.shared_from_this())) {
    // Wrapping by the field itself would make lines that lines_ does not count.
    field_->setWordWrap(false);
    measure_ = field_->blankCopy();

    // The field's own markup is split around a probe letter; redraw later puts the lines between
    // the two halves.
    measure_->setHtmlText(PROBE);
    const std::string wrapper = measure_->htmlText();
    const std::size_t probeAt = wrapper.find(PROBE);
    tagStart_ = wrapper.substr(0, probeAt);
    tagEnd_ = wrapper.substr(probeAt + PROBE.size());
    defaultFontSize_ = static_cast<int>(std::lround(field_->style().size));

    // Every line is as high as the first, except perhaps for the gap between them.
    const double first = measure_->textHeight();
    measure_->setText(std::string(PROBE) + "\r" + std::string(PROBE));
    // With a first line of 24, a pitch of 30 and a box 120 high, 96 / 30 gives 3 more lines, so 4
    // in all. The tiny addend keeps an exact quotient from being rounded down to one line less.
    const double pitch = measure_->textHeight() - first;
    if (pitch > 0)
        lineMax_ = 1 + std::max(0, static_cast<int>((field_->box().height - first) / pitch + 1e-9));
}

void TextWrite::clearText() {
    field_->setText("");
    writing_ = lineOpen_ = false;
    queue_.clear();
    lines_.clear();
    next_ = 0;
}

void TextWrite::addText(std::string_view text, bool kaigyo) {
    // Spans are applied from here on, so text queued earlier keeps its look.
    const std::size_t from = queue_.size();
    if (kaigyo && from > 0)
        queue_.push_back({LINE_BREAK, {}});
    for (const char32_t code : platform::decodeUtf8(MyUtil::trim(text)))
        queue_.push_back({code == U'\n' || code == U'\r' ? LINE_BREAK : code, {}});
    for (const Span& span : spans_)
        applySpan(span, from);
}

void TextWrite::applySpan(const Span& span, std::size_t from) {
    for (std::size_t start = from; start + span.text.size() <= queue_.size(); ++start) {
        if (queue_[start].code != span.text.front())
            continue;
        // Unseen characters do not use up the span's length: with "|" unseen, a span "ABC" on
        // "A|BC" ends at 4 instead of 3 and still colours the C. Such characters must therefore be
        // set before the text is added.
        std::size_t end = start + span.text.size();
        for (std::size_t i = start; i < std::min(end, queue_.size()); ++i) {
            if (unseenWaits_.contains(queue_[i].code))
                ++end;
            else
                queue_[i].look = span.look;
        }
    }
}

void TextWrite::setColor(std::string_view str, const std::string& rgb, int fontSize) {
    std::u32string text = platform::decodeUtf8(str);
    // The first look given to a text wins; clearColor has to come before a different one.
    if (!text.empty() && std::ranges::find(spans_, text, &Span::text) == spans_.end())
        spans_.push_back({std::move(text), {rgb, fontSize}});
}

void TextWrite::writeStart() {
    // The wait starts out as served, so the first character is due on the next call. A call during
    // writing changes nothing.
    if (!std::exchange(writing_, true))
        waited_ = wait_ = speed_;
}

TextWrite::Progress TextWrite::writeLoop() {
    if (!writing_)
        return Progress::Idle;
    // One call places at most one visible character. The loop goes round again after an unseen
    // character, or when place finds the line full; the same character then serves its wait anew
    // and opens a new line, which at a wait of 1 happens within the same call.
    while (next_ < queue_.size()) {
        if (++waited_ < wait_)
            return Progress::Writing;
        waited_ = 0;

        const Character& character = queue_[next_];
        if (character.code == LINE_BREAK) {
            // This wait replaces the speed instead of adding to it. A break only closes the line,
            // so two in a row cost time but leave no empty line.
            wait_ = breakWait_;
            lineOpen_ = false;
            ++next_;
            return Progress::Writing;
        }
        if (const auto unseen = unseenWaits_.find(character.code); unseen != unseenWaits_.end()) {
            wait_ = speed_ + unseen->second;
            ++next_;
        } else if (place(character)) {
            // At speed 2, an extra wait of 10 makes the next character due 12 calls later.
            const auto extra = extraWaits_.find(character.code);
            wait_ = speed_ + (extra != extraWaits_.end() ? extra->second : 0);
            ++next_;
            return Progress::Writing;
        }
    }
    // The wait after the last character is not served.
    writing_ = false;
    return Progress::Finished;
}

void TextWrite::textAllWrite() {
    // This loop uses up the Finished result, so the next writeLoop returns Idle. Without
    // writeStart nothing is placed.
    while (writeLoop() == Progress::Writing) {
    }
}

/// False if the character has to go on a new line. The first of a line is placed however wide it is.
bool TextWrite::place(const Character& character) {
    const std::string letter = markup(character);
    if (lineOpen_) {
        // The whole line is measured with its markup, as coloured characters may differ in size.
        measure_->setHtmlText(tagStart_ + lines_.back() + letter + tagEnd_);
        if (measure_->textWidth() > field_->style().box.width - RIGHT_MARGIN) {
            lineOpen_ = false;
            return false;
        }
        lines_.back() += letter;
    } else {
        // The oldest line goes before the new one is added, so lines_ never exceeds lineMax_.
        if (std::ssize(lines_) == lineMax_)
            lines_.pop_front();
        lines_.push_back(letter);
        lineOpen_ = true;
    }
    redraw();
    return true;
}

std::string TextWrite::markup(const Character& character) {
    std::string letter = display::escapeHtml(platform::encodeUtf8(character.code));
    const auto& [color, size] = character.look;
    if (color.empty())
        return letter;
    return "<FONT COLOR=\"" + display::escapeHtml(color) + "\"" + (size > 0 ? " " + sizeAttribute(size) : "") +
           ">" + letter + "</FONT>";
}

void TextWrite::redraw() {
    std::string html = tagStart_;
    for (const std::string& line : lines_)
        html.append(&line == &lines_.front() ? "" : "\r").append(line);
    field_->setHtmlText(html + tagEnd_);
}

void TextWrite::setWriteSpeed(int frames) {
    speed_ = std::max(frames, 1);
}

void TextWrite::setMachi(std::string_view moji, int frames) {
    setWait(extraWaits_, moji, frames);
}

void TextWrite::setMachiNoDisp(std::string_view moji, int frames) {
    setWait(unseenWaits_, moji, frames);
}

void TextWrite::setMachiKai(int frames) {
    breakWait_ = std::max(frames, 0);
}

void TextWrite::setFontSize(int fontSize) {
    constexpr std::string_view OPENING = "SIZE=\"";
    // All lines share this opening tag, so the new size reaches the lines already written too, at
    // the next redraw. lineMax_ keeps the constructor's count.
    const std::size_t from = tagStart_.find(OPENING);
    if (from != std::string::npos)
        tagStart_.replace(from, tagStart_.find('"', from + OPENING.size()) + 1 - from, sizeAttribute(fontSize));
}

} // namespace toolkit
