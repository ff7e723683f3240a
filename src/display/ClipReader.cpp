/*
 * Turns a clip's parsed JSON into a `ClipDefinition`. `readClip` checks the top-level keys and
 * starts a `Reader`, whose `readGroup` settles variables, looks and timeline before it places
 * scripts and children on them. Children pass through `readChildren`, which unrolls lists and
 * copies, then `readInEveryLook`, which makes one version for each way the looks change them, then
 * `readChild`, which reads the pose and after it either content or another group, so the path is
 * recursive. Malformed input ends in an `Error`.
 */
#include "display/ClipReader.h"

#include "display/ArtLibrary.h"
#include "display/ClipFields.h"
#include "display/Error.h"
#include "display/Words.h"

namespace display {

namespace {

// `readTimeline` refuses longer clips, which bounds the per-frame lists built from the count.
constexpr int MAX_FRAMES = 100000;

// These lists are given to `allowOnly`, joined according to the kind of child. A key that the code
// newly reads must also be added to the list of its kind.
constexpr std::string_view CLIP_KEYS = " children frames labels script looks vars template hitArea ";
constexpr std::string_view CHILD_KEYS =
    " name at scale rotate skew pivot alpha tint bright hidden on keys mask touch repeat step each if unless ";
constexpr std::string_view PLAYBACK_KEYS = " frame start still ";
constexpr std::string_view PANEL_KEYS = " rect ellipse radius fill stroke ";
constexpr std::string_view TEXT_KEYS =
    " text html size color outline shadow box align valign leading spacing wrap autoSize fit ";

// Answers a shared null for a missing key, so that callers can go straight on to `is_array`,
// `empty` or a comparison. The answer refers into `object`, which must outlive it.
const Json& member(const Json& object, const char* key) {
    static const Json NOTHING;
    const auto found = object.find(key);
    return found == object.end() ? NOTHING : *found;
}

/// The timeline that a list of children moves on, and its looks: one set of variables a frame, or null.
struct Setting {
    // Both are only referred to, so a `Setting` must not outlive the `readGroup` call that made
    // it.
    const Timeline& timeline;
    const Json& looks;
    int onlyFrame = 0; ///< 0 for all.
};

/// Moves the copy of that index, counted from 0, by its share of the `step`.
void applyStep(ChildDefinition& child, std::string_view step, int index, int& delay) {
    // `x=10` moves the copies by 0, 10, 20 and so on, so the first stays where it was written.
    for (const std::string_view word : splitWords(step)) {
        const std::size_t equals = word.find('=');
        const std::string_view name = word.substr(0, equals);
        const double amount = requireNumber(word.substr(equals + 1)) * index;
        // Scale and alpha start at 0, not 1, because the change is added to the pose: `x=10` alone
        // must leave both as they are.
        Pose change{.scaleX = 0, .scaleY = 0, .alpha = 0};
        // Fractions are cut off after multiplying: `delay=1.5` gives 0, 1, 3 and 4 for the first
        // four copies.
        if (name == "delay")
            delay = static_cast<int>(amount);
        else if (name == "start")
            child.startOffset = static_cast<int>(amount);
        else if (!setPoseProperty(change, name, formatNumber(amount)))
            throw Error("cannot step " + inQuotes(word));
        for (const auto field :
             {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::skew, &Pose::alpha})
            child.pose.*field += change.*field;
    }
}

class Reader {
public:
    Reader(const std::string& origin, ArtLibrary& art) : origin_(origin), art_(art) {}

    /// `enclosing` is the setting that a group without a timeline of its own follows.
    ClipDefinition readGroup(const Json& json, const Scope* outer, const Setting* enclosing,
                             const std::string& onlyLook = {}) {
        const Scope scope(member(json, "vars"), outer);
        const ClipFields fields(json, scope);
        const Json& looks = scope.dereference(member(json, "looks"));

        // The timeline comes first, since scripts and children are placed on its frames.
        ClipDefinition clip{.origin = origin_, .timeline = readTimeline(fields, looks)};
        clip.followsParent = enclosing != nullptr;
        clip.hitArea = fields.text("hitArea");
        // Each look is a frame, so without a stop the clip would play on through its looks. The
        // clip's own actions for frame 1 are appended after this one.
        if (!looks.empty())
            clip.scripts[1] = Action::parse("stop");
        const Json scripts = fields.get("script");
        for (const auto& [frames, script] : scripts.items()) {
            const auto actions = Action::parse(script.get<std::string>());
            const auto chosen = clip.timeline.framesOf(frames);
            for (int frame = 1; frame <= clip.timeline.frames; ++frame)
                if (chosen[frame])
                    clip.scripts[frame].insert(clip.scripts[frame].end(), actions.begin(), actions.end());
        }
        // Limits reading to one look. A frame outside the range is clamped, so 50 among 40 looks
        // gives 40.
        const int onlyFrame = onlyLook.empty() || looks.empty()
                                  ? 0
                                  : std::clamp(clip.timeline.frameOf(onlyLook), 1, clip.timeline.frames);
        // A group that follows its parent has a timeline of one frame, so its children are read
        // against the enclosing setting instead.
        readChildren(member(json, "children"), scope,
                     enclosing ? *enclosing : Setting{clip.timeline, looks, onlyFrame}, clip.children);
        clip.children.shrink_to_fit();
        return clip;
    }

private:
    static Timeline readTimeline(const ClipFields& fields, const Json& looks) {
        Timeline timeline;
        for (const auto& look : looks.items())
            timeline.labels.emplace_back(look.key(), static_cast<int>(timeline.labels.size()) + 1);
        // Looks decide the length themselves, and a written `frames` then has no effect.
        const double frames = looks.empty() ? fields.number("frames", 1) : static_cast<double>(looks.size());
        // Checked before the cast, because casting a double that does not fit an int is undefined.
        if (frames < 1 || frames > MAX_FRAMES)
            throw Error("a clip cannot have " + formatNumber(frames) + " frames");
        timeline.frames = static_cast<int>(frames);

        // This has to follow the looks' labels and the frame count: places are looked up on the
        // timeline as filled so far and checked against its length.
        const Json labels = fields.get("labels");
        for (const auto& [label, place] : labels.items()) {
            const int frame = timeline.frameOf(plainText(place));
            if (frame < 1 || frame > timeline.frames)
                throw Error("the label " + inQuotes(label) + " is outside the clip's frames");
            timeline.labels.emplace_back(label, frame);
        }
        return timeline;
    }

    // All levels append to the same `children`, so lists within lists come out flat and in written
    // order. A null adds nothing.
    void readChildren(const Json& written, const Scope& scope, const Setting& setting,
                      std::vector<ChildDefinition>& children) {
        const Json& entry = scope.dereference(written);
        if (entry.is_array()) {
            for (const Json& item : entry)
                readChildren(item, scope, setting, children);
        } else if (entry.is_object()) {
            const ClipFields fields(entry, scope);
            const Json& each = scope.dereference(member(entry, "each"));
            // A list in `each` takes precedence over `repeat`. If it is empty, there are no copies
            // at all.
            const auto copies = each.is_array() ? static_cast<double>(each.size()) : fields.number("repeat", 1);
            for (int index = 0; index < copies; ++index) {
                Json variables = each.is_array() ? scope.fillKnown(each[index]) : Json::object();
                // `i` counts from 1, while `index` counts from 0 for the step. It is set only for
                // real copies, so that a plain child inside a repeated group still sees the
                // group's `i`.
                if (fields.has("each") || fields.has("repeat"))
                    variables["i"] = index + 1;
                readInEveryLook(entry, Scope(variables, &scope), setting, index, children);
            }
        } else if (!entry.is_null() && entry != "") {
            throw Error(entry.dump() + " is not a child");
        }
    }

    /// Reads a child once for each different way that the looks set the variables which it uses.
    void readInEveryLook(const Json& entry, const Scope& scope, const Setting& setting, int index,
                         std::vector<ChildDefinition>& children) {
        if (setting.looks.empty()) {
            if (auto child = readChild(entry, scope, scope, setting, index))
                children.push_back(std::move(*child));
            return;
        }

        // One reading of the child: the first look that gave it, the variables it asked for, and
        // the frames it covers, with index 0 unused. `child` is empty if a condition ruled it out.
        struct Version {
            const Json* look;
            std::set<std::string> reads;
            std::optional<ChildDefinition> child;
            std::vector<bool> frames;
        };
        std::vector<Version> versions;
        int frame = 0;
        for (const Json& look : setting.looks) {
            // Counts before testing, so that a skipped look still takes up its frame number.
            if (++frame != setting.onlyFrame && setting.onlyFrame != 0)
                continue;
            // Only variables that the version asked for are compared. If looks 1 and 2 set `c` to
            // red and look 3 to blue, a child that uses just `c` gets two versions, and one that
            // uses no variables gets a single version for all three.
            auto same = std::ranges::find_if(versions, [&](const Version& version) {
                return std::ranges::all_of(version.reads, [&](const std::string& name) {
                    return member(look, name.c_str()) == member(*version.look, name.c_str());
                });
            });
            if (same == versions.end()) {
                Version version{&look, {}, {}, std::vector<bool>(setting.timeline.frames + 1)};
                // The scope fills `reads` while the child is read, so the version is moved into
                // the list only afterwards.
                version.child = readChild(entry, Scope(look, &scope, &version.reads), scope, setting, index);
                same = versions.insert(versions.end(), std::move(version));
            }
            same->frames[frame] = same->child && same->child->shownOn(frame);
        }

        // Versions without a child are kept until now, so that later looks with the same values
        // match them and are not read again.
        std::erase_if(versions, [](const Version& version) { return !version.child; });
        for (Version& version : versions) {
            // A permanent child has to be one and the same in the looks that show it. Being absent
            // from some of them is allowed.
            if (version.child->permanent && versions.size() > 1)
                throw Error("the named child " + inQuotes(version.child->name) + " differs between looks");
            version.child->frames = std::move(version.frames);
            version.child->changes = true;
            children.push_back(std::move(*version.child));
        }
    }

    /// `scope` includes the look being read; `lookless` is the same without it.
    std::optional<ChildDefinition> readChild(const Json& entry, const Scope& scope, const Scope& lookless,
                                             const Setting& setting, int index) {
        const ClipFields fields(entry, scope);
        // A missing flag counts as false. That suits `unless`, but a missing `if` must not remove
        // the child, hence the extra question.
        if ((fields.has("if") && !fields.flag("if")) || fields.flag("unless"))
            return std::nullopt;

        ChildDefinition child;
        child.name = fields.text("name");
        child.pose = fields.pose();
        int delay = 0;
        // The step comes before the keys, because the animation is built from the pose that the
        // step has moved.
        applyStep(child, fields.text("step"), index, delay);
        child.animation = Animation(fields.text("keys"), child.pose, setting.timeline);
        child.animation.delay(delay);
        if (const std::string frames = fields.text("on", ","); !frames.empty())
            child.frames = setting.timeline.framesOf(frames);
        if (fields.has("pivot")) {
            const auto pivot = fields.numbers("pivot", 2, 2);
            child.pivot = {pivot[0], pivot[1]};
        }
        if (fields.has("touch"))
            child.touch = Touch::parse(fields.text("touch"));
        child.hidden = fields.flag("hidden");
        child.still = fields.flag("still");
        child.heldFrame = fields.text("frame");
        child.startFrame = fields.text("start");
        // A name makes the child permanent, and `adopt` passes this on to the groups around it.
        child.permanent = !child.name.empty();
        // Says whether the child differs between frames of the timeline it is on. A mask, a
        // following group or looks can still turn it on later.
        child.changes = !child.animation.empty() || !child.frames.empty();

        if (const Json& mask = scope.dereference(member(entry, "mask")); mask.is_string()) {
            child.maskName = fields.text("mask");
        } else if (auto shape =
                       mask.is_object() ? readChild(mask, scope, lookless, setting, 0) : std::nullopt) {
            child.changes |= shape->changes;
            // Drops the shape's own alpha, such as the 0 that `readPanel` gives an ellipse with
            // neither fill nor stroke, since the shape is needed here for cutting.
            shape->pose.alpha = 1;
            child.maskShape = std::make_shared<ChildDefinition>(std::move(*shape));
        }

        if (fields.has("children")) {
            fields.allowOnly({CHILD_KEYS, CLIP_KEYS, PLAYBACK_KEYS});
            // A following group gets the scope without the look, because its children go through
            // the looks one by one themselves. Its own version then does not split over variables
            // that only they use. A group with its own timeline is read whole within the current
            // look.
            const bool follows = !fields.has("frames") && !fields.has("looks");
            adopt(child, follows ? readGroup(entry, &lookless, &setting) : readGroup(entry, &scope, nullptr));
        } else {
            readContent(child, entry, scope);
        }
        return child;
    }

    // Takes over what the children imply for the group. Changes count only if the group follows
    // its parent, since otherwise they happen on its own timeline. The flags are read before
    // `group` is moved away.
    static void adopt(ChildDefinition& child, ClipDefinition group) {
        child.permanent |= std::ranges::any_of(group.children, &ChildDefinition::permanent);
        child.changes |= group.followsParent && std::ranges::any_of(group.children, &ChildDefinition::changes);
        child.content = std::make_shared<const ClipDefinition>(std::move(group));
    }

    void readContent(ChildDefinition& child, const Json& entry, const Scope& scope) {
        const ClipFields fields(entry, scope);
        const Json with = scope.fillKnown(member(entry, "with"));
        if (fields.has("clip")) {
            fields.allowOnly({CHILD_KEYS, PLAYBACK_KEYS, " clip with "});
            // A child that cannot leave its frame asks for that look alone: `red` if `frame` says
            // so, or `1` without it. A name, held frames in the animation, or a start frame or
            // offset means that it may show others.
            const bool mayChange = !child.name.empty() || child.animation.holdsFrames() ||
                                   !child.startFrame.empty() || child.startOffset != 0;
            const std::string look = child.heldFrame.empty() ? "1" : child.heldFrame;
            child.content = ChildDefinition::Reference{fields.text("clip"), with.empty() ? "" : with.dump(),
                                                       mayChange ? "" : look};
        } else if (fields.has("art") || fields.has("svg")) {
            fields.allowOnly({CHILD_KEYS, " art svg with "});
            const Scope palette(with, &scope);
            if (fields.has("art"))
                child.content = readArt(fields.text("art"), palette);
            else
                child.content = art_.image(
                    palette.fillText(art_.inlineSource(ClipFields(entry, palette).text("svg", " "))));
        } else if (fields.has("text") || fields.has("html")) {
            fields.allowOnly({CHILD_KEYS, TEXT_KEYS});
            child.content = std::make_shared<const ChildDefinition::Text>(fields.textField());
        } else if (fields.has("rect") || fields.has("ellipse")) {
            fields.allowOnly({CHILD_KEYS, PANEL_KEYS});
            readPanel(child, fields);
        } else {
            // The dump escapes all but ASCII, so cutting at 80 bytes cannot split a character.
            throw Error("a child needs one of clip, children, art, svg, rect, ellipse, text and html: " +
                        entry.dump(-1, ' ', true).substr(0, 80));
        }
    }

    ChildDefinition::Art readArt(const std::string& reference, const Scope& palette) {
        // Fetched outside the `try`, so that only errors from filling and building get the prefix
        // here.
        const std::string& source = art_.source(reference);
        try {
            return art_.image(palette.fillText(source));
        } catch (const Error& error) {
            throw Error("art/" + reference + ": " + error.what());
        }
    }

    void readPanel(ChildDefinition& child, const ClipFields& fields) {
        const Json fill = fields.get("fill");
        const bool stroked = fields.flag("stroke");
        // A plain rectangle needs no picture. Round corners, a stroke or a list as fill go through
        // SVG below.
        if (fields.has("rect") && fields.number("radius", 0) == 0 && !stroked && !fill.is_array()) {
            const bool filled = fill.is_string() && fill != "none";
            child.content = ChildDefinition::Rectangle{
                fields.rect("rect"), filled ? requireColor(fill.get<std::string>()) : 0, filled ? 1.0 : 0.0};
            return;
        }
        child.content = art_.image(art_.inlineSource(fields.panel()));
        if (fill.is_null() && !stroked)
            child.pose.alpha = 0;
    }

    const std::string& origin_;
    ArtLibrary& art_;
};

} // namespace

ClipDefinition readClip(const Json& clip, const std::string& origin, ArtLibrary& art,
                        const std::string& onlyLook) {
    // Looks at the clip's own keys only. Those of children are checked once their kind is known.
    ClipFields(clip, Scope(clip)).allowOnly({CLIP_KEYS});
    return Reader(origin, art).readGroup(clip, nullptr, nullptr, onlyLook);
}

} // namespace display
