#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

namespace script {

/// The numbers of a talk row's `SPEAKER` column.
struct CharacterNo {
    enum : int {
        NONE = 0,
        ME = 1,
        GIRL = 2,
        IKEMEN = 3,
        OTHER = 3,
        GIRL2 = 4,
        GIRL3 = 5,
        UNKNOWN = 6,
        GIRLPAPA = 7,
        CHARA_MEN = 8,
        MEGANE_MEN = 9,
        FATHER = 10,
        MOTHER = 11,
        SISTER = 12,
        FRIENDS = 13,
        CUSTOMER = 14,
        YORUBE = 15,
        STAFF = 16,
        MC = 17,
        GIRLS = 18,
        YORUBE2 = 19,
        ANNOUNCER = 20,
        ME2 = 21,
        GAL = 22,
        GALMEN = 23,
        GIRL_UNKNOWN = 24,
        GIRL_BS = 25,
        POMRI_MEN = 26,
        MACHO_MEN = 27,
        OSSAN = 28,
        POMRI_MENS = 29,
        KARAOKE_YORUBE_KANO = 30,
    };
};

/// How the talk window presents a speaker.
struct Speaker {
    std::string_view label; ///< The window numbers the customers: it adds a count to theirs.
    int frame;              ///< The frame of the window's coloured border; 0 for no border.
    std::uint32_t color;    ///< Of the label and of the line.
};

/// By `CharacterNo`.
inline constexpr Speaker SPEAKERS[] = {
    {"", 0, 0xE9EAEA},                 // 0
    {"俺", 1, 0xFFFFFF},               // 1
    {"カノジョ", 2, 0xFF61BA},         // 2
    {"ヨルベ", 3, 0x66FF00},           // 3
    {"カノジョ", 4, 0x9263FE},         // 4
    {"カノ友", 4, 0xFFE33E},           // 5
    {"？？？", 4, 0xFFE33E},           // 6
    {"カノ父", 3, 0x66FF00},           // 7
    {"チャラ男", 3, 0x66FF00},         // 8
    {"メガネの男", 3, 0x66FF00},       // 9
    {"父親", 3, 0x66FF00},             // 10
    {"母親", 3, 0x66FF00},             // 11
    {"妹", 3, 0x66FF00},               // 12
    {"友達", 3, 0x66FF00},             // 13
    {"客", 3, 0x66FF00},               // 14
    {"ヨルベ", 3, 0x66FF00},           // 15
    {"店員", 3, 0x66FF00},             // 16
    {"司会者", 3, 0x66FF00},           // 17
    {"3人のカノジョ", 2, 0xFF61BA},    // 18
    {"ヨルベ(スタッフ)", 3, 0x66FF00}, // 19
    {"アナウンサー", 3, 0x66FF00},     // 20
    {"", 0, 0xFFFFFF},                 // 21
    {"ギャル", 3, 0x66FF00},           // 22
    {"ギャル男", 3, 0x66FF00},         // 23
    {"？？？", 2, 0xFF61BA},           // 24
    {"", 3, 0x66FF00},                 // 25
    {"ポムリ男", 3, 0x66FF00},         // 26
    {"マッチョ", 3, 0x66FF00},         // 27
    {"おじさん", 3, 0x66FF00},         // 28
    {"俺・ヨルベ", 1, 0xFFFFFF},       // 29
    {"ヨルベ・カノジョ", 3, 0x66FF00}, // 30
};

/// A number that the table does not hold speaks without a label.
constexpr const Speaker& speakerOf(int number) {
    return SPEAKERS[number >= 0 && number < std::ssize(SPEAKERS) ? number : CharacterNo::GIRL_BS];
}

} // namespace script
