/*
 * Makes the clip once and prepares it anew at each `_set`: the text, the animations and the
 * buttons. Copying reads the text back from the clip's own field, and the app buttons merely start
 * the apps, so the player pastes the text there himself. The LINE friend pop-up is built at its
 * first use and then kept.
 */
#include "outreach/SharePop.h"

#include "display/ClipLibrary.h"
#include "outreach/Buttons.h"
#include "sound/SoundMaster.h"
#include "toolkit/ShareLinks.h"

namespace outreach {

namespace MyUtil = toolkit::MyUtil;

SharePop::SharePop(const adverts::Context& context)
    : context_(context), clip_(context.library.make("SharePop")), backdrop_(context.settings) {
    clip_->setName("sharePop");
    backdrop_._start(*clip_);
}

SharePop::~SharePop() {
    clip_->removeFromParent();
}

void SharePop::_set(const std::string& shareText, platform::Callback closeFunc) {
    if (closeFunc)
        closeFunc_ = std::move(closeFunc);
    MyUtil::setShare(context_.settings, clip_->text("share_text"), shareText);
    // `copy` plays this animation from frame 2, so it is put back to frame 1 for a new opening.
    clip_->clip("copy_anim").gotoAndStop(1);
    clip_->gotoAndPlay("open");

    platform::System& system = context_.platform.system();
    const std::pair<const char*, platform::Callback> buttons[] = {
        {"toClose", [this] { close(); }},
        {"toCopy", [this] { copy(); }},
        {"toTwitter", [&system] { MyUtil::_tw_kidou(system); }},
        {"toLine", [&system] { MyUtil::_line_kidou(system); }},
        {"toFacebook", [&system] { MyUtil::_fb_kidou(system); }},
        {"toLineFriend", [this] { openLinePop(); }},
    };
    // Wiring again at each opening is harmless, as `setButton` drops the earlier listener.
    for (const auto& [name, onClick] : buttons)
        setButton(context_, clip_->clip(name), lifetime_, onClick);
}

void SharePop::close() {
    context_.soundMaster.playSE("closePop");
    clip_->removeFromParent();
    // Runs last, with the clip already off its parent, so the callback may add it again for
    // another opening.
    closeFunc_();
}

void SharePop::copy() {
    MyUtil::copyShare(context_.platform.system(), clip_->text("share_text"));
    clip_->clip("copy_anim").gotoAndPlay(2);
    context_.soundMaster.playSE("openPop");
}

void SharePop::openLinePop() {
    if (!linePop_)
        linePop_.emplace(context_);
    // Added at each opening because closing takes it off; as a child of this clip, it leaves the
    // display together with it.
    clip_->addChild(linePop_->clip());
    linePop_->_set();
}

} // namespace outreach
