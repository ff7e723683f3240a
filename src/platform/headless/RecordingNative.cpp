#include "platform/headless/RecordingNative.h"

namespace platform {
namespace {

class RecordingContext final : public ExtensionContext {
public:
    // Passes the inner context's status signal on, so that listeners need only the wrapper.
    RecordingContext(RecordingNative& native, std::unique_ptr<ExtensionContext> inner)
        : native_(native), inner_(std::move(inner)),
          status_(inner_->status.connect([this] { status.emit(); })) {}

    Result call(const std::string& name, const std::vector<NativeValue>& arguments) override {
        // Noted before the outcome is chosen, so `calls` also holds those that are made to fail
        // and never reach the inner context.
        native_.calls.push_back({name, arguments});
        return native_.callsFail ? Result{.failure = "the call was made to fail"}
                                 : inner_->call(name, arguments);
    }

private:
    RecordingNative& native_;
    std::unique_ptr<ExtensionContext> inner_;
    Connection status_;
};

} // namespace

std::unique_ptr<ExtensionContext> RecordingNative::createExtensionContext(const std::string& id) {
    return std::make_unique<RecordingContext>(*this, StandInNative::createExtensionContext(id));
}

} // namespace platform
