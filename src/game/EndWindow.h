#pragma once
// The end letter, opened when the server reports the end state: the letter scrolls up from
// below the screen, then the continue button fades in; it quits the application.
#include <string>

#include "framework/gameui/GameWindow.h"
#include "game/EndWindowCtrl.h"

class EndWindow : public vumo::uiframework::Window<EndWindow, EndWindowCtrl> {
public:
    // The letter with the first song's date and name, the song count and the right answers.
    static std::string Letter(const std::string& firstSongTime, const std::string& firstSongName,
                              int songCount, int totalPassCount);

    void OnInit() override;
    // Shown without a record it also moves under the quiz screen's end-window parent.
    void OnShow() override;

private:
    void Play();
};
