/*
 * Loads clip sources and art, and makes nodes from the definitions that the compiler hands out.
 * makeClip passes this library to build, which can come back to makeContent for the children, so
 * clips are made recursively and depth_ measures how far down. prepare and prepareSome walk the
 * same tree in portions to compile it ahead of use; check walks it to try out the frames.
 */
#include "display/ClipLibrary.h"

#include "display/ArtLibrary.h"
#include "display/ClipCompiler.h"
#include "display/Error.h"
#include "display/Shape.h"
#include "display/TextField.h"

namespace display {

namespace {

/// Clips nested deeper than this can only be clips that hold themselves.
constexpr int MAX_NESTING = 64;

std::shared_ptr<const ClipDefinition> follow(ClipCompiler& compiler, const ChildDefinition& child) {
    if (const auto* reference = std::get_if<ChildDefinition::Reference>(&child.content))
        return compiler.definition(*reference);
    const auto* group = std::get_if<ChildDefinition::Group>(&child.content);
    return group ? *group : nullptr;
}

/// Says through which clips a fault was reached, each once.
Error reachedThrough(const ClipDefinition& clip, const Error& error) {
    const std::string what = error.what();
    return Error(what.find(clip.origin) == std::string::npos ? clip.origin + " > " + what : what);
}

} // namespace

// Members are initialised in the order of their declaration, so art_ has to be declared before
// compiler_, which takes a reference to it.
ClipLibrary::ClipLibrary(platform::Files& files, platform::Graphics& graphics)
    : files_(files), graphics_(graphics), art_(std::make_unique<ArtLibrary>(files, graphics)),
      compiler_(std::make_unique<ClipCompiler>(*art_)) {}

ClipLibrary::~ClipLibrary() = default;

void ClipLibrary::addFolder(const platform::Path& folder) {
    std::vector<ClipSource> sources;
    for (const platform::Path& file : files_.list(folder / "clips")) {
        if (file.extension() != ".json")
            continue;
        const std::string name = file.lexically_relative(folder).generic_string();
        const auto text = files_.read(file);
        if (!text)
            throw Error(name + " cannot be read");
        std::ranges::move(ClipSource::split(*text, name), std::back_inserter(sources));
    }
    // One call for the whole folder, so that a name used in two files is found as a duplicate;
    // with a call for each file the later one would replace the earlier.
    compiler_->add(std::move(sources));
    art_->addFolder(folder / "art");
}

void ClipLibrary::addClips(std::string_view json, const std::string& fileName) {
    compiler_->add(ClipSource::split(json, fileName));
}

bool ClipLibrary::has(std::string_view name) const {
    return compiler_->has(name);
}

std::vector<std::string> ClipLibrary::names() const {
    return compiler_->names();
}

ClipPtr ClipLibrary::make(std::string_view name) {
    return makeClip(compiler_->definition({std::string(name)}), false, 1);
}

ClipPtr ClipLibrary::makeClip(const std::shared_ptr<const ClipDefinition>& definition, bool still, int frame) {
    if (depth_ >= MAX_NESTING)
        throw Error(definition->origin + ": it holds itself");
    // The constructor is private, which rules out make_shared. The shared pointer must exist
    // before build runs, as shared_from_this works only on an owned node.
    ClipPtr clip(new Clip);
    ++depth_;
    try {
        clip->build(definition, *this, still, frame);
    } catch (const Error& error) {
        --depth_;
        throw reachedThrough(*definition, error);
    }
    --depth_;
    return clip;
}

NodePtr ClipLibrary::makeContent(const ChildDefinition& child, bool still, int frame) {
    if (const auto definition = follow(*compiler_, child))
        return makeClip(definition, still, frame);
    if (const auto* art = std::get_if<ChildDefinition::Art>(&child.content))
        return std::make_shared<Picture>(*art);
    if (const auto* box = std::get_if<ChildDefinition::Rectangle>(&child.content))
        return std::make_shared<Box>(box->area, box->color, box->opacity);

    // follow has dealt with references and groups, so only text is left. std::get throws if the
    // variant ever gains a kind with no branch above.
    const auto& text = *std::get<std::shared_ptr<const ChildDefinition::Text>>(child.content);
    auto field = std::make_shared<TextField>(graphics_, text.style);
    if (text.html)
        field->setHtmlText(text.content);
    else
        field->setText(text.content);
    return field;
}

void ClipLibrary::check(std::string_view name) {
    const auto definition = compiler_->definition({std::string(name)});
    try {
        checkDefinition(definition);
    } catch (const Error& error) {
        throw reachedThrough(*definition, error);
    }
}

void ClipLibrary::prepare(std::string_view name) {
    toPrepare_.clear();
    preparing_.clear();
    prepared_.clear();
    preparedNames_.clear();
    // toPrepare_ holds bare pointers, so this first child needs an owner; the later ones belong to
    // the definitions in preparing_. Nothing is compiled until prepareSome runs.
    toPrepare_.push_back(&preparedNames_.emplace_back(
        ChildDefinition{.content = ChildDefinition::Reference{std::string(name)}}));
}

std::size_t ClipLibrary::prepareSome(int count) {
    while (count > 0 && !toPrepare_.empty()) {
        const ChildDefinition* child = toPrepare_.back();
        toPrepare_.pop_back();
        std::shared_ptr<const ClipDefinition> inner;
        try {
            inner = follow(*compiler_, *child);
        } catch (const Error&) {
            // Making the clip will say what is wrong, and through which clips it was reached.
        }
        // Pictures, boxes, texts and repeats do not use up count. Dropping repeats also keeps a
        // clip that holds itself from being walked forever under the same variables.
        if (!inner || !prepared_.insert(inner.get()).second)
            continue;
        --count;
        // Keeps the definition alive for the pointers pushed below and for its address in
        // prepared_, which could be given to another definition once freed.
        preparing_.push_back(inner);
        for (const ChildDefinition& grandchild : inner->children)
            toPrepare_.push_back(&grandchild);
    }
    if (toPrepare_.empty()) {
        // The compiler keeps what is worth keeping; held here, none of it could be forgotten.
        preparing_.clear();
        prepared_.clear();
    }
    // The children still waiting, not the work left, since each may add more; 0 means done.
    return toPrepare_.size();
}

void ClipLibrary::checkDefinition(const std::shared_ptr<const ClipDefinition>& definition) {
    if (checked_.contains(definition))
        return;
    // The children of such a group need the enclosing timeline, so it is not made on its own.
    if (!definition->followsParent) {
        const ClipPtr clip = makeClip(definition, true, 1);
        for (int frame = 2; frame <= clip->totalFrames(); ++frame)
            clip->gotoAndStop(frame);
    }
    // Marked before the children are visited, so that a definition reached again from inside
    // itself ends the walk.
    checked_.insert(definition);
    for (const ChildDefinition& child : definition->children)
        if (const auto inner = follow(*compiler_, child))
            checkDefinition(inner);
}

} // namespace display
