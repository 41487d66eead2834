#pragma once
// ToolVideoBtn: the video button on a launcher tool (a 3D object), carrying the tool's ball
// kind. The play scene binds it: a video watched to the end after a click loads that tool ball
// once, whatever duplicate results the ad layer reports.
//
//   auto video = adPat->AddComponent<ToolVideoBtn>();
//   video->ballType = Ball::BallType::ColorBall;
//   BindToolVideo(video);
#include "sdk/widgets/ModelVideoBtn.h"
#include "games/pemto/logic/Ball.h"

namespace Proj_pemto {

class ToolVideoBtn : public GameFrame::ModelVideoBtn {
public:
    Ball::BallType ballType = Ball::BallType::Normal;
    // A click that could play a video is waiting for its result.
    bool awaitingResult = false;
    REFLECT(ToolVideoBtn, "Proj_pemto.ToolVideoBtn", GameFrame::ModelVideoBtn, FIELD(ballType))
};

// The scene's binding: a watched video loads the button's tool ball into the launcher.
void BindToolVideo(const engine::Ref<ToolVideoBtn>& button);

}  // namespace Proj_pemto
