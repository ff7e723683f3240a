/*
 * Two constant tables list the game's effects and its music. The constructor of `SoundMaster`
 * walks both once and registers each row with the sound engine, so a new row needs no other code
 * to be registered. The tables are inline, so the source files that include them share one copy.
 */
#pragma once

#include <string_view>

namespace sound {

/// One of the game's sounds, under the name by which code, clips and the stage file ask for it.
struct SoundEntry {
    // Unique within its own table only: `film` stands in both, as an effect that starts at 0 and
    // as music that starts at 30.
    std::string_view name;
    std::string_view soundClass; ///< The packaged file, without its extension.
    double startTime;            ///< Every pass starts this many milliseconds in.
    int loops;
    double volume;
};

// The columns follow the fields: `closePop` starts 100 milliseconds in, with 1 for its loops and
// 0.7 for its volume. A volume may pass 1, as `clear` does with 1.2.
inline constexpr SoundEntry SOUND_EFFECTS[] = {
    {"button1", "Button1Sound", 0, 1, 1.0},
    {"button2", "Button2Sound", 0, 1, 1.0},
    {"button3", "Button3Sound", 0, 1, 1.0},
    {"button4", "Button4Sound", 0, 1, 1.0},
    {"decide", "DecideSound", 0, 1, 1.0},
    {"cancel", "CancelSound", 0, 1, 1.0},
    {"closePop", "ClosePopSound", 100, 1, 0.7},
    {"openPop", "OpenPopSound", 100, 1, 0.7},
    {"bashi", "BashiSound", 0, 1, 0.7},
    {"startGong", "StartGongSound", 0, 1, 0.7},
    {"finishGong", "FinishGongSound", 0, 1, 0.7},
    {"buzzer", "BuzzerSound", 0, 1, 0.7},
    {"film", "FilmSound", 0, 1, 1.0},
    {"interphone", "InterphoneSound", 0, 1, 0.6},
    {"clear", "ClearSound", 0, 1, 1.2},
    {"pashi", "PashiSound", 0, 1, 0.6},
    {"ringing", "RingingSound", 0, 99999, 0.6},
    {"tobe", "ToBeSound", 0, 1, 1.0},
    {"kirakira", "KirakiraSound", 0, 1, 1.0},
    {"newStage", "NewStageSound", 0, 1, 1.0},
    {"water", "WaterSound", 500, 1, 0.8},
    {"noti", "NotiSound", 0, 1, 0.4},
    {"clear2", "ClearSound2", 0, 1, 0.3},
    {"clear_normal", "ClearNormal", 0, 1, 0.9},
    {"signal", "SignalSound", 0, 1, 0.5},
    {"basha", "CoffeeSound", 0, 1, 0.4},
    {"bashabasha", "BashaBashaSound", 0, 1, 0.4},
    {"banban", "BanBanSound", 0, 1, 1.2},
    {"booon", "BooonSound", 0, 1, 0.8},
    {"boat", "BoatSound", 0, 1, 0.8},
    {"rain", "RainSound", 0, 1, 0.8},
    {"binta", "BintaSound", 0, 1, 0.8},
    {"gatan", "GatanSound", 0, 1, 0.8},
};

// `SoundMaster::getBgmName` returns `vs` or `vsold` as literals, so renaming either row means
// changing that method too.
inline constexpr SoundEntry MUSIC[] = {
    {"vs", "VSBGM", 30, 20000, 0.6},  {"vsold", "VSOLDBGM", 30, 20000, 0.3},
    {"bgm2", "BGM2", 30, 20000, 0.6}, {"film", "FilmSound", 30, 20000, 0.8},
    {"bgm6", "BGM6", 30, 20000, 0.3}, {"bgm3", "BGM3", 30, 20000, 0.4},
    {"bgm4", "BGM4", 30, 20000, 0.8}, {"last", "LastBGM", 30, 20000, 0.8},
    {"bgm7", "BGM7", 30, 20000, 0.8},
};

} // namespace sound
