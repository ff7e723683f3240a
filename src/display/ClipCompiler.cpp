/*
 * Merges the JSON of a clip with what it inherits, adds the requested variables and has readClip
 * turn the result into a definition. A request to definition is answered from compiled_ where
 * possible and otherwise goes through source, resolve and readClip. Both compiled_ and templates_
 * are derived from sources_, so add empties them: even a clip that was not replaced may inherit
 * from one that was.
 */
#include "display/ClipCompiler.h"

#include "display/ArtLibrary.h"
#include "display/ClipReader.h"
#include "display/Error.h"
#include "display/Words.h"

namespace display {

namespace {

// Counts steps of "like": a clip starts at depth 0 and may have 16 ancestors in a row; a 17th is
// taken for a circle.
constexpr int MAX_VARIANT_DEPTH = 16;
constexpr std::size_t MOST_KEPT = 1500;

Json parse(const ClipSource& clip) {
    try {
        return Json::parse(clip.json, nullptr, true, true);
    } catch (const Json::parse_error& error) {
        // The parser counts from the start of this clip's text, so the newlines before the fault
        // are added to the line where the clip begins in its file. The parser's own position,
        // which ends at the first colon and blank, is cut from the message.
        const auto lines = std::ranges::count(std::string_view(clip.json).substr(0, error.byte), '\n');
        const std::string_view what = error.what();
        throw Error(clip.fileName + ":" + std::to_string(clip.line + lines) + ": " + clip.name +
                    std::string(what.substr(std::min(what.find(": "), what.size()))));
    }
}

/// Applies `changes` to the child of that name, wherever in the groups it is written.
bool changeChild(Json& group, const std::string& name, const Json& changes) {
    const auto children = group.find("children");
    if (children == group.end() || !children->is_array())
        return false;
    // Direct children are tried first, so one of them wins over a child of the same name inside a
    // group. The loop has to end after the erase, which invalidates its iterator.
    for (auto child = children->begin(); child != children->end(); ++child) {
        if (!child->is_object() || child->value("name", "") != name)
            continue;
        if (changes.is_null())
            children->erase(child);
        else
            child->merge_patch(changes);
        return true;
    }
    return std::ranges::any_of(*children, [&](Json& child) { return changeChild(child, name, changes); });
}

void applyVariant(Json& base, const Json& variant) {
    // The mark is not inherited: a clip like a template is a template only if it says so itself.
    base.erase("template");
    for (const auto& [key, value] : variant.items()) {
        if (key == "vars" || key == "labels" || key == "script") {
            base[key].update(value);
        } else if (key == "looks") {
            base[key].merge_patch(value);
        } else if (key == "add") {
            for (const Json& child : value)
                base["children"].push_back(child);
        } else if (key == "set") {
            for (const auto& [name, changes] : value.items())
                if (!changeChild(base, name, changes))
                    throw Error("no child " + inQuotes(name) + " to set");
        } else if (key != "like") {
            base[key] = value;
        }
    }
}

} // namespace

void ClipCompiler::add(std::vector<ClipSource> sources) {
    decltype(sources_) added;
    for (ClipSource& clip : sources) {
        if (const auto twin = added.find(clip.name); twin != added.end())
            throw Error(clip.origin() + ": the name is taken by " + twin->second.origin());
        added[clip.name] = std::move(clip);
    }
    // merge moves over only the names that added lacks, so new clips win over old ones. sources_
    // is untouched up to here, so a duplicate name leaves the compiler as it was.
    added.merge(sources_);
    sources_ = std::move(added);
    compiled_.clear();
    templates_.clear();
}

std::vector<std::string> ClipCompiler::names() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : sources_)
        if (!parse(clip).contains("template"))
            names.push_back(name);
    return names;
}

const ClipSource& ClipCompiler::source(std::string_view name) const {
    const auto found = sources_.find(name);
    if (found == sources_.end())
        throw Error("there is no clip " + inQuotes(name));
    return found->second;
}

Json ClipCompiler::resolve(const ClipSource& clip, int depth) {
    if (const auto known = templates_.find(clip.name); known != templates_.end())
        return known->second;
    if (depth > MAX_VARIANT_DEPTH)
        throw Error(inQuotes(clip.name) + " is like itself");

    Json json = parse(clip);
    if (json.contains("like")) {
        Json base = resolve(source(json["like"].get<std::string>()), depth + 1);
        applyVariant(base, json);
        json = std::move(base);
    }
    if (json.contains("template"))
        templates_[clip.name] = json;
    return json;
}

void ClipCompiler::forgetOldest() {
    // A definition that a clip still holds frees nothing when it is forgotten, and would only be compiled
    // again.
    const auto unused = [](const auto& entry) { return entry.second.definition.use_count() == 1; };
    std::vector<std::int64_t> requests;
    for (const auto& entry : compiled_)
        if (unused(entry))
            requests.push_back(entry.second.lastRequest);
    if (requests.empty())
        return;
    // With 1500 unused entries the 375 oldest go; with 376 or fewer, all but the newest. No two
    // entries share a request number, so the comparison removes exactly those before this place.
    const auto oldestKept = requests.begin() + std::min(MOST_KEPT / 4, requests.size() - 1);
    std::ranges::nth_element(requests, oldestKept);
    std::erase_if(compiled_,
                  [&](const auto& entry) { return unused(entry) && entry.second.lastRequest < *oldestKept; });
    art_.forgetUnused();
}

std::shared_ptr<const ClipDefinition> ClipCompiler::definition(const ChildDefinition::Reference& wanted) {
    const auto& [name, variables, onlyLook] = wanted;
    // The whole clip serves for any one of its looks.
    const std::string wholeKey = name + variables;
    const std::string lookKey = onlyLook.empty() ? wholeKey : wholeKey + " " + onlyLook;
    for (const std::string* key : {&wholeKey, &lookKey}) {
        if (const auto known = compiled_.find(*key); known != compiled_.end()) {
            known->second.lastRequest = ++requests_;
            return known->second.definition;
        }
    }
    if (compiled_.size() >= MOST_KEPT)
        forgetOldest();

    const ClipSource& clip = source(name);
    try {
        Json json = resolve(clip, 0);
        if (!variables.empty())
            json["vars"].update(Json::parse(variables));
        auto made = std::make_shared<ClipDefinition>(readClip(json, clip.origin(), art_, onlyLook));
        made->className = name;
        // A clip without looks is the same whatever onlyLook says, so it goes under the shorter
        // key and serves requests for other looks too.
        compiled_[json.contains("looks") ? lookKey : wholeKey] = {made, ++requests_};
        return made;
    } catch (const std::exception& error) {
        const std::string_view what = error.what();
        // Turns JSON type errors and the like into Error, the kind that ClipLibrary catches. A
        // message from parse already begins with the file name and is passed on as it is.
        throw Error(what.starts_with(clip.fileName) ? std::string(what) : clip.origin() + ": " + error.what());
    }
}

} // namespace display
