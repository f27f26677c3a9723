/*
 * Feeds a cannon from a routine that runs until the ball or the cannon is gone. The first launch
 * uses the ball itself, later ones fresh copies of it, so the ball has to stay alive as their
 * pattern.
 */
#include "devtools/behaviours/test_ball_shooter.h"

#include "ballgames/props/ball_launcher.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace kelto {

KELTO_COMPONENT(TestBallShooter);

void TestBallShooter::Describe(Type<TestBallShooter>& type) {
    type.Field("Ball", &TestBallShooter::Ball)
        .Field("BallLauncher", &TestBallShooter::BallLauncher)
        .Field("Target", &TestBallShooter::Target)
        .Field("shootingFreq", &TestBallShooter::shootingFreq)
        .DebugTool();
}

void TestBallShooter::OnStart() {
    // The class is written with its namespace because the field `BallLauncher` hides its name
    // inside this class.
    if (Ball && BallLauncher && BallLauncher->Get<kelto::BallLauncher>()) Start(Shoot());
}

Routine TestBallShooter::Shoot() {
    kelto::BallLauncher* cannon = BallLauncher ? BallLauncher->Get<kelto::BallLauncher>() : nullptr;
    if (!cannon || !Ball) co_return;
    cannon->AddToLaunchQueue(*Ball);
    co_await Seconds(2);
    if (!Target) co_return;
    // Looked up again after the wait, during which the cannon may have been destroyed and the old
    // pointer left dangling.
    cannon = BallLauncher ? BallLauncher->Get<kelto::BallLauncher>() : nullptr;
    if (!cannon || !Ball) co_return;
    cannon->SuddenDeathStart(Target->Position());
    cannon->AddToLaunchQueue(World::Instantiate(*Ball));
    for (;;) {
        co_await Seconds(shootingFreq);
        cannon = BallLauncher ? BallLauncher->Get<kelto::BallLauncher>() : nullptr;
        if (!cannon || !Ball) co_return;
        cannon->AddToLaunchQueue(World::Instantiate(*Ball));
    }
}

}  // namespace kelto
