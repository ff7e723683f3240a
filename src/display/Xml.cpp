/*
 * Reads elements and attributes from text into a tree of XmlElement and writes such a tree back.
 * Reader moves one position, at_, forward through the text: readChildren finds the tags and
 * readElement reads one opening tag, each calling the other for nested elements. Malformed input
 * makes fail throw, with the line worked out from at_. The tree holds its own strings, so it does
 * not depend on the text after parsing.
 */
#include "display/Xml.h"

#include "display/Error.h"

#include <algorithm>

namespace display {

namespace {

constexpr std::string_view BLANKS = " \t\r\n";
constexpr int MAX_DEPTH = 64;

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    void readChildren(XmlElement& parent, int depth) {
        // The top is depth 0 and an element's content lies one deeper, so the limit bounds the
        // recursion: an element at level 65 passes only if it closes itself.
        if (depth > MAX_DEPTH)
            fail("elements are nested too deeply");
        while ((at_ = text_.find('<', at_)) != std::string_view::npos) {
            // The comment test must come first: the test for declarations would match it too and
            // end it at the first > inside.
            if (take("<!--")) {
                until("-->");
            } else if (take("<?") || take("<!")) {
                until(">");
            } else if (take("</")) {
                // The top has no tag and name refuses an empty one, so a stray closing tag at the
                // top fails here.
                if (const std::string closed(name()); closed != parent.tag || !take(">"))
                    fail("</" + closed + "> does not close <" + parent.tag + ">");
                return;
            } else {
                const auto begin = static_cast<std::uint32_t>(at_++);
                XmlElement& child = parent.children.emplace_back(readElement(depth));
                child.begin = begin;
                child.end = static_cast<std::uint32_t>(at_);
            }
        }
        if (!parent.tag.empty())
            fail("<" + parent.tag + "> is never closed");
    }

private:
    XmlElement readElement(int depth) {
        XmlElement element{std::string(name())};
        while (!take("/>")) {
            if (take(">")) {
                // This also consumes the closing tag, so the loop must end here.
                readChildren(element, depth + 1);
                break;
            }
            const std::string attribute(name());
            const bool assigned = take("=");
            if (assigned && take("\""))
                element.set(attribute, std::string(until("\"")));
            else if (assigned && take("'"))
                element.set(attribute, std::string(until("'")));
            else
                fail("the attribute " + attribute + " has no value in quotes");
        }
        return element;
    }

    void skipBlanks() { at_ = std::min(text_.find_first_not_of(BLANKS, at_), text_.size()); }

    // Skips blanks even when the answer is no; until does not, so blanks inside a quoted value
    // survive.
    bool take(std::string_view expected) {
        skipBlanks();
        if (!text_.substr(at_).starts_with(expected))
            return false;
        at_ += expected.size();
        return true;
    }

    std::string_view name() {
        skipBlanks();
        const std::size_t start = at_;
        at_ = std::min(text_.find_first_of(" \t\r\n=/<>\"'", at_), text_.size());
        if (at_ == start)
            fail("a name is missing");
        return text_.substr(start, at_ - start);
    }

    std::string_view until(std::string_view end) {
        const std::size_t start = at_;
        const std::size_t found = text_.find(end, at_);
        if (found == std::string_view::npos)
            fail(std::string(end) + " is missing");
        at_ = found + end.size();
        return text_.substr(start, found - start);
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw Error("line " + std::to_string(std::ranges::count(text_.substr(0, at_), '\n') + 1) + ": " + what);
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace

XmlElement XmlElement::parse(std::string_view text) {
    XmlElement top;
    Reader(text).readChildren(top, 0);
    return top;
}

// The pointer may stop being valid once set adds an attribute.
const std::string* XmlElement::find(std::string_view name) const {
    for (const auto& [known, value] : attributes)
        if (known == name)
            return &value;
    return nullptr;
}

void XmlElement::set(std::string_view name, std::string value) {
    // A repeated attribute keeps its first place and takes the last value.
    for (auto& [known, present] : attributes) {
        if (known == name) {
            present = std::move(value);
            return;
        }
    }
    attributes.emplace_back(name, std::move(value));
}

void XmlElement::write(std::string& out) const {
    out.append("<").append(tag);
    for (const auto& [name, value] : attributes)
        out.append(" ").append(name).append("=\"").append(value).append("\"");
    if (children.empty()) {
        out += "/>";
        return;
    }
    out += '>';
    for (const XmlElement& child : children)
        child.write(out);
    out.append("</").append(tag).append(">");
}

} // namespace display
