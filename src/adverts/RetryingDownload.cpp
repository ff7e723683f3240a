/*
 * Each attempt ends in finish(), through the response or the timeout, whichever comes first. From
 * there the state goes to Idle on success, to a wait for the resume if the app is suspended, or
 * else to a wait for the repeating timer.
 */
#include "adverts/RetryingDownload.h"

#include "adverts/PageRules.h"
#include "platform/Platform.h"
#include "toolkit/MyUtil.h"
#include "toolkit/Settings.h"

namespace adverts {
namespace {

constexpr double TIMEOUT_MILLIS = 10'000;
constexpr double RETRY_MILLIS = 15'000;

} // namespace

RetryingDownload::RetryingDownload(const Context& context, std::string url, Reader reader)
    : context_(context), url_(std::move(url)), reader_(std::move(reader)) {}

void RetryingDownload::check_start() {
    state_ = State::Running;
    request_ = context_.platform.web().get(withCacheBreaker(context_, url_),
                                           [this](const platform::WebResponse& response) { finish(response); });
    timeout_timer_ = context_.platform.loop().after(TIMEOUT_MILLIS, [this] { finish({}); });
}

void RetryingDownload::_fukki() {
    if (state_ == State::WaitingForResume)
        armRetry();
}

void RetryingDownload::finish(const platform::WebResponse& response) {
    // Both are let go, so that the loser of the race cannot finish the same attempt again.
    request_.reset();
    timeout_timer_.reset();
    const auto text = toolkit::MyUtil::trim(response.body);
    // A blank body is a success that the reader does not hear of.
    if (response.ok() && (text.empty() || reader_(text))) {
        state_ = State::Idle;
        send_timer_.reset();
    } else if (context_.settings.chudanFlg) {
        state_ = State::WaitingForResume;
    } else {
        armRetry();
    }
}

void RetryingDownload::armRetry() {
    state_ = State::WaitingForRetry;
    // An attempt sent at 15 s that times out at 25 s is thus repeated at 30 s, not at 40 s.
    if (send_timer_.active())
        return; // The beat of the first failure is kept.
    send_timer_ = context_.platform.loop().every(RETRY_MILLIS, [this] {
        if (state_ == State::WaitingForRetry)
            check_start();
    });
}

} // namespace adverts
