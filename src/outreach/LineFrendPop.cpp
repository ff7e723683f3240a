/*
 * Makes the clip once and reuses it: each `_set` restarts the opening animation and wires the two
 * buttons again. Closing only detaches the clip, so the opener can add it once more.
 */
#include "outreach/LineFrendPop.h"

#include "display/ClipLibrary.h"
#include "outreach/Buttons.h"
#include "sound/SoundMaster.h"
#include "toolkit/ShareLinks.h"

namespace outreach {

LineFrendPop::LineFrendPop(const adverts::Context& context)
    : context_(context), clip_(context.library.make("LineFrendPop")), backdrop_(context.settings) {
    clip_->setName("linePop");
    backdrop_._start(*clip_);
}

LineFrendPop::~LineFrendPop() {
    clip_->removeFromParent();
}

void LineFrendPop::_set() {
    clip_->gotoAndPlay("open");
    // `setButton` removes the earlier listener first, so repeated openings do not pile up
    // handlers.
    setButton(context_, clip_->clip("toClose"), lifetime_, [this] {
        context_.soundMaster.playSE("closePop");
        clip_->removeFromParent();
    });
    setButton(context_, clip_->clip("toLineFriend"), lifetime_,
              [this] { toolkit::MyUtil::_line_friend(context_.platform.system(), context_.settings); });
}

} // namespace outreach
