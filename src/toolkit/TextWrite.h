#pragma once

#include "display/TextField.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace toolkit {

/// Types text into a field one character at a time. It breaks lines itself, at the field's width and at "Θ",
/// and drops the oldest line when the field is full. Texts are plain UTF-8, never markup.
class TextWrite {
public:
    enum class Progress { Idle, Writing, Finished };

    /// Turns the field's own word wrap off. The field keeps its content.
    explicit TextWrite(display::TextField& targetTextField);

    /// Empties the field and the queue, and stops. Colours, the speed and the waits stay.
    void clearText();
    /// Queues the trimmed text; with `kaigyo`, on a new line if anything was queued before.
    void addText(std::string_view text, bool kaigyo = true);

    /// Colours text that is added later, from wherever the first character of `str` stands and for the length
    /// of `str`. `rgb` is like "#FF61BA"; a size of 0 keeps the field's.
    void setColor(std::string_view str, const std::string& rgb, int fontSize = 0);
    void clearColor() { spans_.clear(); }

    void writeStart();
    /// One frame of writing. `Finished` comes once, on the call after the last character.
    Progress writeLoop();
    /// Places all that is left at once.
    void textAllWrite();
    bool isStart() const { return writing_; }

    /// In frames a character, at least 1.
    void setWriteSpeed(int frames);
    /// An extra wait, in frames, after a character.
    void setMachi(std::string_view moji, int frames);
    /// Makes a character an unseen pause.
    void setMachiNoDisp(std::string_view moji, int frames);
    /// The wait after a line break.
    void setMachiKai(int frames);

    void setFontSize(int fontSize);
    void setDefaultFontSize() { setFontSize(defaultFontSize_); }

    /// How many lines fit in the field.
    int lineMax() const { return lineMax_; }

private:
    struct Look {
        std::string color; ///< Empty for the field's own.
        int size = 0;
    };
    struct Span {
        std::u32string text;
        Look look;
    };
    struct Character {
        char32_t code = 0;
        Look look;
    };

    static std::string markup(const Character& character);
    void applySpan(const Span& span, std::size_t from);
    bool place(const Character& character);
    void redraw();

    std::shared_ptr<display::TextField> field_;
    std::shared_ptr<display::TextField> measure_;
    std::string tagStart_;
    std::string tagEnd_;
    int defaultFontSize_ = 24;
    int lineMax_ = 1;

    std::vector<Span> spans_;
    std::map<char32_t, int> extraWaits_;
    std::map<char32_t, int> unseenWaits_;
    int speed_ = 1;
    int breakWait_ = 0;

    std::vector<Character> queue_;
    std::size_t next_ = 0;
    std::deque<std::string> lines_; ///< As markup.
    bool lineOpen_ = false;         ///< The next character may join the last line.
    bool writing_ = false;
    int waited_ = 0;
    int wait_ = 0;
};

} // namespace toolkit
