#pragma once
// AudioDevice: the speakers. Opens SDL's audio output (float stereo) and feeds it from the
// AudioMixer on SDL's audio thread. Without a sound device (a server, CI) it falls back to
// SDL's "dummy" driver, which takes the stream at the same pace and plays it nowhere, so the
// same mixer runs everywhere.
//
//   AudioDevice::Open();                          // the machine's device, else the dummy one
//   AudioDevice::Open(AudioDevice::Output::Dummy);
//   AudioDevice::Close();                         // every voice is forgotten
#include <string>

namespace engine {

class AudioDevice {
public:
    enum class Output { Speakers, Dummy };

    // True when an output is open (a second Open keeps the first). Logs why otherwise.
    static bool Open(Output output = Output::Speakers);
    static void Close();
    static bool isOpen();
    // SDL's name of the driver in use ("pulseaudio", "alsa", "dummy"), empty when closed.
    static std::string driverName();
    static int sampleRate();
};

}  // namespace engine
