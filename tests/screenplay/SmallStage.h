#pragma once

#include <string>

namespace screenplay {

/// Three endings, two choices, an escape, an extra and a prologue that leaves the player out of place.
inline const std::string SMALL_STAGE = R"(stage 2 閉館前の図書館
cast 店員 = ヨルベ(スタッフ), slot 3, SPChara201

== prologue
地: 閉館まで、あと十分。
@back Prolog2_2 fadeInOutBack
俺 grin at 320: 間に合った。 [se button2]

== 1
俺 smug: あの本しかない。 [女 thinking]
女 cold: ……お静かに。／図書館ですので。 [俺 shocked hop; se gatan; fx wind]
店員 smile at 320: どうする？
* 小声で話す -> whisper
* 叫ぶ | 腹の底から／名乗りを上げる -> shout

== 2 whisper
俺 gag 202: 実は探しものが。 [店員 hide]
女 calm: どの棚ですか。
*! 自分で探す -> search
*> あきらめる -> leave

== 3 shout
俺 big: たのもう！ [店員 gag 202; fx fire keep]
店員 panic: 出口はあちらです。
女 angry: 貸出停止です。 [fx flash]
俺 sad: まだ何も借りてません。
女 cold: 一生です。 [snap]
@miss 1 ★2 一生貸出停止 [俺 crying]
  comment: 道場と図書館の区別から／始めなさい。
  said: 返す本すら、ない。

== 4 search
@escape
心: どこかにあるはずだ。
+ wrong
+ found
+ advert

== 5 wrong
心: ここじゃない。
-> found

== 6 found
@item 201
女 surprised: それ、探していたんです。
俺 grin: 棚の裏に落ちてました。
女 shy: 三年も探しました。
俺 shocked: 三年も。
女 smile: お礼をさせてください。
@clear 2 ★3 三年ごしの返却
  comment: やればできるじゃない。

== 7 leave
俺 sigh: やっぱりいいです。
女 puzzled: 書名だけでも。
俺 shy: 忘れました。
女 thinking: 表紙の色は。
俺 sweat: 四角かったです。
女 laugh: 全部そうです。
@normal 3 ★1 四角い本
  comment: 笑わせたなら上出来ね。
)";

/// The small stage with the first `from` replaced.
inline std::string smallStageWith(std::string_view from, std::string_view to) {
    std::string source = SMALL_STAGE;
    return source.replace(source.find(from), from.size(), to);
}

} // namespace screenplay
