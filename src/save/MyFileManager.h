#pragma once

#include "save/StageStatus.h"

#include <string>
#include <vector>

namespace platform {
class Clock;
}

namespace save {

class MySqlLite;

/// The player's progress, typed. Every setter writes through to the database at once. Whatever is missing or of
/// the wrong kind in the store reads as its default, and the next write repairs it. An index outside the limits
/// below reads as false and is never written.
class MyFileManager {
public:
    static constexpr int STAGE_SLOTS = 15;  ///< Stage numbers 0 to 14.
    static constexpr int ENDING_SLOTS = 40; ///< Ending numbers 0 to 39.
    static constexpr int ESCAPE_SLOTS = 6;  ///< Special escapes 0 to 5.
    static constexpr int SPOT_SLOTS = 11;   ///< Their spots 0 to 10.
    static constexpr int MAX_TICKETS = 5;

    MyFileManager(MySqlLite& so, const platform::Clock& clock);

    /// Writes the progress of a new game.
    void initData();

    StageStatus getStagesStatus(int stageNo);
    /// Only ever raises the status.
    void setStagesStatus(int stageNo, StageStatus stageStatus);
    bool getSecretClears(int stageNo);
    void setSecretClears(int stageNo, bool value);
    bool getNormalClears(int stageNo);
    void setNormalClears(int stageNo, bool value);
    int getLastStageNo();
    void setLastStageNo(int value);

    std::string getPlayerName();
    /// The empty text stands for the default name.
    void setPlayerName(const std::string& name);

    /// Whether the option of that talk name was ever taken.
    bool getAlreadyRead(int stageNo, const std::string& talkName);
    void setAlreadyRead(int stageNo, const std::string& talkName);

    /// Whether the ending was seen.
    bool getEndStatus(int stageNo, int endNo);
    std::vector<bool> getEndStatusList(int stageNo);
    void setEndstatus(int stageNo, int endNo);

    /// The stage whose animation is due on stage select; 0 for none.
    int getNeedNewStageAnime();
    void setNeedNewStageAnime(int stageNo);
    int getNeedNewReleaseAnime();
    void setNeedNewReleaseAnime(int stageNo);

    /// Whether the ticket pop-up has shown its explanation.
    bool getHaveShowedVideoPop();
    void setHaveShowedVideoPop(bool value);

    int getNTicketCount();
    void increaseNTicketCount(int value);
    void decreaseNTicketCount(int value);
    int getSPTicketCount();
    void increaseSPTicketCount(int value);
    void decreaseSPTicketCount(int value);

    /// True on any other day of the month than that of the last bonus.
    bool getCanLoginBonus();
    /// Notes today and refills the tickets.
    void setLoginBonus();

    /// Whether a spot of a special escape was examined.
    bool getKiMarkFlg(int escapeNo, int setNo);
    void setKiMarkFlg(int escapeNo, int setNo, bool flg);

    /// Whether the hidden story of stage 11 is open.
    bool getHiddenStageFlg();
    void setHiddenStageFlg(bool flg);

    // Each puts one key's default into the store, without a flush.

    void initStagesStatus();
    void initSecretClears();
    void initNormalClears();
    void initLastStageNo();
    void initPlayerName();
    void initAlreadyRead();
    void initEndingList();
    void initNeedNewStageAnime();
    void initNeedNewReleaseAnime();
    void initHaveShowedVideoPop();
    void initNTicketCount();
    void initLastLoginDate();
    void initSPTicketCount();
    void initKiMarkStageFlg();
    void initHiddenStageFlg();

private:
    int today() const;

    MySqlLite& so_;
    const platform::Clock& clock_;
};

} // namespace save
