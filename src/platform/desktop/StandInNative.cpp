/*
 * Answers the game's calls to native phone services with fixed replies and timers. The reported
 * device and the extension id decide which context a caller gets, and a mismatch still gives an
 * object, one whose calls all fail. A context tells calls apart by name and by the types of the
 * arguments, and returns either a value or a failure text. What a phone would report later is
 * emitted from the platform's loop, through a Connection that the object holds as a member.
 */
#include "platform/desktop/StandInNative.h"

namespace platform {
namespace {

using namespace std::string_literals;
using Arguments = std::vector<NativeValue>;
using Result = ExtensionContext::Result;

/// About the time that a player takes to allow notifications.
constexpr double TOKEN_DELAY_MILLIS = 1500;

// The XML comment is part of the returned text, so a plain search of it meets both environment
// names.
constexpr char DESCRIPTOR[] = R"(<application xmlns="urn:pomrina:application/1.0">
  <entitlements>
    <key>aps-environment</key>
    <string>development</string>
    <!-- <string>production</string> -->
  </entitlements>
</application>
)";

template <class Type>
const Type* argument(const Arguments& arguments, std::size_t index) {
    // One null test thus covers both a missing argument and one of another type. With a single
    // argument, index 1 fails the bounds check before anything is read. `get_if` converts nothing,
    // so the type must match exactly.
    return index < arguments.size() ? std::get_if<Type>(&arguments[index]) : nullptr;
}

Result unknownCall(const std::string& name) {
    return {.failure = "the extension has no call \"" + name + "\" with these arguments"};
}

// Answers "ok" although nothing is posted, so the caller goes on as after a successful post.
Result post(System& system, const std::string& text) {
    system.warn("no share sheet on this device; not posted: " + text);
    return {"ok"s};
}

// Returned in place of a null pointer, so callers learn of the absence through `failure` and need
// no extra check.
class MissingExtension final : public ExtensionContext {
public:
    Result call(const std::string&, const Arguments&) override {
        return {.failure = "this device does not have the extension"};
    }
};

class AndroidShare final : public ExtensionContext {
public:
    explicit AndroidShare(Platform& platform) : platform_(platform) {}

    Result call(const std::string& name, const Arguments& arguments) override {
        const auto* text = argument<std::string>(arguments, 0);
        const auto* millis = argument<int>(arguments, 1);
        // The calls that need only a text come first, because the check for a number further down
        // would turn them away.
        if (text && name == "tweet")
            return post(platform_.system(), *text);
        // Any text other than "adid_get" is accepted and merely acknowledged.
        if (text && name == "adid_func")
            return {*text == "adid_get" ? StandInNative::ADVERTISING_ID : "ok"s};
        // Only "job" is left here, and it needs both a text and an int, even where the int then
        // goes unused.
        if (!text || !millis || name != "job")
            return unknownCall(name);
        // "job_set" with 3000 emits `status` 3000 ms later. Any other text puts an empty
        // Connection in place of the timer's.
        job_ = *text == "job_set" ? platform_.loop().after(*millis, [this] { status.emit(); }) : Connection();
        return {"ok"s};
    }

private:
    Platform& platform_;
    Connection job_;
};

class IosShare final : public ExtensionContext {
public:
    explicit IosShare(System& system) : system_(system) {}

    Result call(const std::string& name, const Arguments& arguments) override {
        // Answered before the arguments are looked at, so these calls work with none.
        if (name == "isSupported" || name == "isSupportedIDFA")
            return {true};
        if (name == "getUUID")
            return {std::string(StandInNative::ADVERTISING_ID)};
        const auto* text = argument<std::string>(arguments, 0);
        // The prefix test also accepts longer names that begin this way; whatever follows the
        // first argument is ignored.
        return text && name.starts_with("tweetWithText") ? post(system_, *text) : unknownCall(name);
    }

private:
    System& system_;
};

class Notifier final : public RemoteNotifier {
public:
    explicit Notifier(Platform& platform) : platform_(platform) {}

    std::vector<std::string> supportedStyles() const override {
        // A device other than iOS gets a notifier too, but one with an empty list of styles.
        if (!platform_.system().device().isIOS())
            return {};
        return {"alert", "badge", "sound"};
    }

    void subscribe() override {
        // The token comes from the loop 1.5 s later, not from within this call, so a listener may
        // still be added after subscribing.
        answer_ = platform_.loop().after(TOKEN_DELAY_MILLIS, [this] { token.emit(StandInNative::PUSH_TOKEN); });
    }

private:
    Platform& platform_;
    Connection answer_;
};

} // namespace

std::string StandInNative::appDescriptor() const {
    return DESCRIPTOR;
}

// Both the id and the device must fit: the Android id on an iOS device gives a `MissingExtension`.
std::unique_ptr<ExtensionContext> StandInNative::createExtensionContext(const std::string& id) {
    const DeviceInfo& device = platform_.system().device();
    if (id == ANDROID_SHARE_EXTENSION && device.isAndroid())
        return std::make_unique<AndroidShare>(platform_);
    if (id == IOS_SHARE_EXTENSION && device.isIOS())
        return std::make_unique<IosShare>(platform_.system());
    return std::make_unique<MissingExtension>();
}

std::unique_ptr<RemoteNotifier> StandInNative::createRemoteNotifier() {
    return std::make_unique<Notifier>(platform_);
}

} // namespace platform
