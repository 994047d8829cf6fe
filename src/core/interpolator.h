// The swinging 0-to-1 driver behind fades, pulses and bobbing: one sweep per
// `interpolationTime`, a hold of `waveDelay` at each end, after a first wait of
// `waveStartDelay`. Keeps moving by a fixed step while the game is paused.
#pragma once

class clInterpolator {
public:
    static constexpr int STATE_PAUSED = 0;
    static constexpr int STATE_RUNNING = 1;
    static constexpr int INTERPOLATING = 0;
    static constexpr int DIR_CHANGED = 1;
    static constexpr int COMPLETED = 2;

    clInterpolator(float interpolationTime_, float waveDelay_, float waveStartDelay_, bool useEngineScrollFactor);

    // Advances one frame; DIR_CHANGED when it reached 1, COMPLETED when it reached 0.
    int process();
    void reset();
    void start() { currentState = STATE_RUNNING; }

    float interpolationTime;
    float internalInterpolationCurrentValue = 0.0f;
    float waveDelay;
    float waveStartDelay;
    int waveState = 0;
    float waveElapsedTime = 0.0f;
    int currentState = STATE_RUNNING;
    float currentIntepolationValue = 0.0f;
    float waveDirection = 1.0f;
    bool usingEngineScrollFactor;

    // The run's speed factor (clEngine::scrollFactor), which the run installs when the program
    // starts: the run sits above this layer. Without it the factor is 1.
    static const float* pRunScrollFactor;
};
