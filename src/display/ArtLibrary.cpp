/*
 * Turns SVG pictures that refer to each other into self-contained SVG text, and such text into
 * shared images. `source` and `inlineSource` hand a parsed document to an `Expansion`, which
 * copies the wanted element, puts a copy of the target in place of each `<use>` and brings along
 * the gradients that are named. Parsed documents, expanded texts and images are cached separately,
 * in `recent_`, `sources_` and `images_`. Anything that cannot be drawn throws an `Error` instead
 * of being left out.
 */
#include "display/ArtLibrary.h"

#include "display/Error.h"
#include "display/Words.h"

namespace display {

namespace {

constexpr std::size_t RECENT_DOCUMENTS = 8;
constexpr int MAX_USE_DEPTH = 16;

constexpr std::string_view DRAWN_TAGS[] = {"svg",     "g",    "symbol",   "use",     "path",  "rect",
                                           "ellipse", "line", "polyline", "polygon", "circle"};
// Passed over as children of a drawn element. Gradients are fetched by id when a paint names them,
// and a symbol inside `<defs>` when a `<use>` does.
constexpr std::string_view SKIPPED_TAGS[] = {"defs", "linearGradient", "radialGradient", "title", "desc"};
constexpr std::string_view GRADIENT_COORDINATES[] = {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};

bool isOneOf(std::string_view word, std::span<const std::string_view> words) {
    return std::ranges::find(words, word) != words.end();
}

// Also matches the likes of "stroke-width" and "fill-rule", so these are carried down from
// ancestors as well. `paint` returns their values unchanged.
bool isPaint(std::string_view attribute) {
    return attribute.starts_with("fill") || attribute.starts_with("stroke");
}

/// Fills `chain` with the elements from `element` down to the one with that id.
bool findById(const XmlElement& element, std::string_view id, std::vector<const XmlElement*>& chain) {
    chain.push_back(&element);
    if (const std::string* own = element.find("id"); own && *own == id)
        return true;
    for (const XmlElement& child : element.children)
        if (findById(child, id, chain))
            return true;
    // Takes the element off again when the id is not below it, so that a successful search leaves
    // only the direct path in `chain`.
    chain.pop_back();
    return false;
}

} // namespace

/// Copies one picture out of the documents that it draws on.
class ArtLibrary::Expansion {
public:
    explicit Expansion(ArtLibrary& library) : library_(library) {}

    std::string write(const Document& document, std::string_view id) {
        XmlElement top{"g", {{"stroke-linejoin", "round"}, {"stroke-linecap", "round"}}};
        // Has to come before the gradients are written, since copying the elements is what fills
        // `gradients_`.
        top.children.push_back(part(document, id, true, 1, 0));
        std::string out;
        if (!gradients_.children.empty())
            gradients_.write(out);
        top.write(out);
        return out;
    }

private:
    static std::vector<const XmlElement*> locate(const Document& document, std::string_view id) {
        std::vector<const XmlElement*> chain;
        if (id.empty())
            chain.push_back(&document.top);
        else if (!findById(document.top, id, chain))
            throw Error(document.name + " has no element " + inQuotes(id));
        return chain;
    }

    /// An element inside a group that holds the paint of its ancestors, if it is to keep that.
    XmlElement part(const Document& document, std::string_view id, bool keepsPaint, double opacity, int depth) {
        const auto chain = locate(document, id);
        XmlElement group{"g"};
        // The chain runs from the outside in, so the paint of the nearest ancestor is set last.
        // The element itself is left out, as `copy` handles its own attributes.
        for (const XmlElement* ancestor : std::span(chain).first(keepsPaint ? chain.size() - 1 : 0))
            for (const auto& [name, value] : ancestor->attributes)
                if (isPaint(name))
                    group.set(name, paint(document, value));
        group.children.push_back(copy(document, *chain.back(), opacity, depth));
        // Without any inherited paint the group would do nothing, so its only child is returned
        // bare.
        return group.attributes.empty() ? std::move(group.children.front()) : std::move(group);
    }

    // `opacity` is the product of the opacities above the element. An element of 0.5 inside a
    // group of 0.5 is written with 0.25, and its children start from that. The attributes must
    // therefore be read before the children are copied.
    XmlElement copy(const Document& document, const XmlElement& element, double opacity, int depth) {
        if (!element.tag.empty() && !isOneOf(element.tag, DRAWN_TAGS))
            throw Error(document.name + ": <" + element.tag + "> cannot be drawn");
        const bool isUse = element.tag == "use";
        // Groups lose everything but paint, transform and opacity, so a `viewBox` or a size has no
        // effect. Other elements lose only their id.
        const bool isGroup = isUse || element.tag.empty() || element.tag == "svg" || element.tag == "symbol";

        XmlElement result{isGroup ? "g" : element.tag};
        for (const auto& [name, value] : element.attributes) {
            if (name == "opacity" && parseNumber(value))
                result.set(name, formatNumber(opacity *= *parseNumber(value)));
            else if (isPaint(name))
                result.set(name, paint(document, value));
            else if (name == "style" || name == "class" || name == "clip-path" || name == "mask" ||
                     name == "filter")
                throw Error(document.name + ": the attribute " + name + " cannot be drawn");
            else if (isGroup ? name == "transform" || name == "opacity" : name != "id")
                result.set(name, value);
        }
        if (isUse)
            expandUse(document, element, result, opacity, depth);
        for (const XmlElement& child : element.children)
            if (!isOneOf(child.tag, SKIPPED_TAGS))
                result.children.push_back(copy(document, child, opacity, depth));
        return result;
    }

    void expandUse(const Document& document, const XmlElement& use, XmlElement& group, double opacity,
                   int depth) {
        const auto attribute = [&use](std::string_view name, const std::string& otherwise) {
            const std::string* value = use.find(name);
            return value ? *value : otherwise;
        };
        const std::string href = attribute("href", attribute("xlink:href", ""));
        // The depth grows by one with each nested `<use>`, also across documents, so a circle of
        // references ends in this error and not in endless recursion.
        if (href.empty() || depth > MAX_USE_DEPTH)
            throw Error(document.name + ": <use> of " + inQuotes(href) + " leads nowhere, or to itself");
        // The offset goes behind the element's own transform and so is applied inside it. With
        // only x="5" it reads "translate(5 0)".
        if (use.find("x") || use.find("y"))
            group.set("transform", attribute("transform", "") + " translate(" + attribute("x", "0") + " " +
                                       attribute("y", "0") + ")");

        // "#a" gives hash 0 and means "a" in this document; "b#a" means "a" in document "b". A
        // bare "b" has no hash, so the id is empty and the whole of "b" is taken.
        const std::size_t hash = std::min(href.find('#'), href.size());
        const std::string id = href.substr(std::min(hash + 1, href.size()));
        // Holding the pointer here keeps the other document alive while it is copied, even if
        // nested uses push it out of `recent_`. Its element keeps the paint of its ancestors
        // there; one from the same document does not.
        const DocumentPtr other = hash > 0 ? library_.document(href.substr(0, hash)) : nullptr;
        group.children.push_back(part(other ? *other : document, id, other != nullptr, opacity, depth + 1));
    }

    /// A paint's value. A gradient that it names is brought along under a name of its own.
    std::string paint(const Document& document, const std::string& value) {
        if (!value.starts_with("url(#") || !value.ends_with(')'))
            return value;
        // "url(#sky)" has 9 characters, so 3 are taken from position 5: "sky".
        const std::string id = value.substr(5, value.size() - 6);
        // The key includes the document's name, because two documents may use the same id for
        // different gradients. A gradient named twice in one picture is copied once; the first is
        // called "g0".
        const auto [entry, isNew] =
            gradientNames_.emplace(document.name + id, "g" + std::to_string(gradientNames_.size()));
        if (isNew) {
            XmlElement gradient = *locate(document, id).back();
            gradient.set("id", entry->second);
            const std::string* units = gradient.find("gradientUnits");
            // Without `userSpaceOnUse` the coordinates are fractions of the painted shape's box,
            // so 0.5 is rewritten as "50%". Values that are not plain numbers stay as they are.
            if (!units || *units != "userSpaceOnUse")
                for (auto& [name, coordinate] : gradient.attributes)
                    if (isOneOf(name, GRADIENT_COORDINATES) && parseNumber(coordinate))
                        coordinate = formatNumber(*parseNumber(coordinate) * 100) + "%";
            gradients_.children.push_back(std::move(gradient));
        }
        return "url(#" + entry->second + ")";
    }

    ArtLibrary& library_;
    XmlElement gradients_{"defs"};
    std::map<std::string, std::string> gradientNames_;
};

// The newest folder is searched first, so its pictures hide those of the same name in older ones.
// Documents and texts read before might now be hidden, so both caches are emptied. Images are
// found by their content and stay valid.
void ArtLibrary::addFolder(const platform::Path& folder) {
    folders_.push_front(folder);
    recent_.clear();
    sources_.clear();
}

void ArtLibrary::forgetUnused() {
    sources_.clear();
    // A count of one means that only the cache still holds the image.
    std::erase_if(images_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

// Keeps the documents in order of last use, the latest in front, so that the one dropped beyond
// eight is the one unused for longest. A file that is found but broken throws; older folders are
// not tried in its place.
ArtLibrary::DocumentPtr ArtLibrary::document(const std::string& name) {
    const std::string fileName = "art/" + name + ".svg";
    if (const auto known = std::ranges::find(recent_, fileName, &Document::name); known != recent_.end()) {
        // Moves the document found to the front and shifts those before it back by one.
        std::rotate(recent_.begin(), known, known + 1);
        return recent_.front();
    }

    for (const platform::Path& folder : folders_) {
        const auto text = files_.read(folder / (name + ".svg"));
        if (!text)
            continue;
        try {
            recent_.push_front(std::make_shared<Document>(Document{fileName, XmlElement::parse(*text)}));
        } catch (const Error& error) {
            throw Error(fileName + ": " + error.what());
        }
        if (recent_.size() > RECENT_DOCUMENTS)
            recent_.pop_back();
        return recent_.front();
    }
    throw Error("there is no picture " + fileName);
}

// Takes "name" or "name#id". The result refers into `sources_`, so it must not be used after
// `addFolder` or `forgetUnused`.
const std::string& ArtLibrary::source(const std::string& reference) {
    if (const auto known = sources_.find(reference); known != sources_.end())
        return known->second;
    const std::size_t hash = reference.find('#');
    const std::string id = hash == std::string::npos ? "" : reference.substr(hash + 1);
    // The pointer that `document` returns lasts until the end of this statement, so the document
    // outlives its expansion even when others displace it from the cache.
    std::string expanded = Expansion(*this).write(*document(reference.substr(0, hash)), id);
    return sources_[reference] = std::move(expanded);
}

// The name serves only for error messages and gradient keys. Nothing is cached here, so each call
// parses and expands again.
std::string ArtLibrary::inlineSource(std::string_view elements) {
    return Expansion(*this).write({"a drawing in the clip", XmlElement::parse(elements)}, "");
}

// Images are keyed by their whole SVG text, so different references that expand to the same text
// share one image.
std::shared_ptr<const Image> ArtLibrary::image(std::string body) {
    if (const auto known = images_.find(body); known != images_.end())
        return known->second;
    auto made = std::make_shared<const SvgImage>(std::move(body), graphics_);
    // `body` has been moved from by now, so the key comes from the image.
    images_.emplace(made->body(), made);
    return made;
}

} // namespace display
