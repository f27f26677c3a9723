#pragma once
#include <SDL2/SDL.h>

#include <map>

#include "engine/input/input.h"

namespace kelto::internal {

/// Turns SDL's events into the game's input. It opens the gamepads that are plugged in and closes those pulled out.
class SdlInput {
public:
    explicit SdlInput(Input& input) : _input(input) {}
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Of the window's drawable area, to turn touches and the mouse into pixels from the bottom left.
    void SetWindowSize(int width, int height);
    void Handle(const SDL_Event& event);
    /// Follows the device's first accelerometer, when it has one (the sensor subsystem must be up).
    void OpenAccelerometer();

private:
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleGamepad(const SDL_Event& event);
    Vec2 FromWindow(float x, float y) const;

    Input& _input;
    int _width = 1, _height = 1;
    std::map<SDL_JoystickID, SDL_GameController*> _controllers;
    SDL_Sensor* _accelerometer = nullptr;
};

}  // namespace kelto::internal
