"""The desktop a blind player has, for the Orca test: on the private X server
and session bus that orca_speech.sh gives it, the accessibility bus, a
speech server whose only voice appends each text it is given to a file, a
window manager, Orca itself with its default settings, and the game. What
Orca says is read back from that file, one utterance a line; every wait is
for an utterance or a window, bounded, never for a fixed time.

orca_speech.sh has set HOME and the XDG folders to private ones before the
bus started, so nothing of the machine's own settings is read or written."""

import os
import re
import signal
import subprocess
import time

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# Long enough for a machine whose every core is busy; an utterance that
# comes at all comes within a second or two.
PATIENCE = 30


# An entry of Orca's debug log for a line shown on the braille display.
BRAILLE_LINE = re.compile(r"BRAILLE LINE:  '(.*)'$")


class Failure(Exception):
    pass


SPEECHD_CONF = """\
AudioOutputMethod "alsa"
AudioALSADevice "null"
LogLevel 3
AddModule "transcript" "sd_generic" "transcript.conf"
DefaultModule transcript
LanguageDefaultModule "en" "transcript"
LanguageDefaultModule "hu" "transcript"
DefaultLanguage "en"
"""

# Each text Orca sends becomes one line of the transcript file, whole: the
# module would cut a text into chunks at punctuation, so its only delimiter
# is a character that neither Orca nor the game says.
MODULE_CONF = """\
Debug 0
GenericExecuteSynth "echo '$DATA' >> {transcript}"
GenericMaxChunkLength 100000
GenericDelimiters "`"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "hu" "hu" "utf-8"
GenericLanguage "c" "en" "utf-8"
AddVoice "en" "MALE1" "en"
AddVoice "en" "FEMALE1" "en"
AddVoice "hu" "MALE1" "hu"
AddVoice "hu" "FEMALE1" "hu"
"""


class Session:
    def __init__(self, work):
        self.work = work
        self.transcript = os.path.join(work, "spoken.txt")
        self.read_lines = 0  # lines of the transcript already taken
        self.processes = []
        self.game = None
        open(self.transcript, "w").close()

    # ---- starting the desktop -------------------------------------------

    def start(self, name, command, **kwargs):
        log = open(os.path.join(self.work, name + ".log"), "w")
        process = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT,
                                   start_new_session=True, **kwargs)
        self.processes.append((name, process))
        return process

    def start_desktop(self):
        for schema, key in (("org.gnome.desktop.a11y.applications", "screen-reader-enabled"),
                            ("org.gnome.desktop.interface", "toolkit-accessibility")):
            subprocess.run(["gsettings", "set", schema, key, "true"], check=True, timeout=PATIENCE)
        self.start("launcher", [LAUNCHER, "--launch-immediately"])
        self.start_speech_server()
        self.start("metacity", ["metacity", "--replace", "--compositor=none"])
        self.wait_for_window_manager()
        launch = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_launch.py")
        self.start("orca", ["/usr/bin/python3", launch, os.path.join(self.work, "orca-prefs"),
                            os.path.join(self.work, "orca-debug.txt")])
        # Orca tells that it is running as its first words.
        self.wait_utterance(lambda line: line != "", "Orca's first words")

    def start_speech_server(self):
        conf = os.path.join(self.work, "speechd")
        os.makedirs(os.path.join(conf, "modules"), exist_ok=True)
        with open(os.path.join(conf, "speechd.conf"), "w") as out:
            out.write(SPEECHD_CONF)
        with open(os.path.join(conf, "modules", "transcript.conf"), "w") as out:
            out.write(MODULE_CONF.format(transcript=self.transcript))
        # Orca's speech client would start a speech server of its own
        # with the machine's configuration; the private home forbids it.
        user_conf = os.path.join(os.environ["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(user_conf, exist_ok=True)
        with open(os.path.join(user_conf, "speechd.conf"), "w") as out:
            out.write("DisableAutoSpawn\n")
        logs = os.path.join(self.work, "speechd-logs")
        os.makedirs(logs, exist_ok=True)
        self.start("speechd", ["speech-dispatcher", "-s", "-t", "0", "-C", conf, "-L", logs])
        socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        self.wait(lambda: os.path.exists(socket), "speech server's socket")

    def wait_for_window_manager(self):
        def managed():
            found = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                   capture_output=True, text=True, timeout=PATIENCE).stdout
            return "window id" in found
        self.wait(managed, "window manager")

    def start_game(self, command):
        self.game = self.start("game", command, env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
        return self.game

    def stop(self):
        for name, process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for name, process in reversed(self.processes):
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()

    # ---- waiting ---------------------------------------------------------

    def wait(self, found, what, seconds=PATIENCE):
        """Calls found() until it answers something; fails after seconds, or
        as soon as a program of the desktop, or the game, has ended."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            answer = found()
            if answer:
                return answer
            for name, process in self.processes:
                if process.poll() is not None:
                    raise Failure(f"{name} ended with code {process.returncode} "
                                  f"while waiting for {what}")
            time.sleep(0.02)
        raise Failure(f"no {what} within {seconds} s")

    def lines(self):
        with open(self.transcript, encoding="utf-8", errors="replace") as spoken:
            complete = spoken.read().split("\n")[:-1]  # the last line may be unfinished
        return complete

    def new_utterances(self):
        """What Orca said since the last call, one utterance a line."""
        lines = self.lines()
        fresh = lines[self.read_lines:]
        self.read_lines = len(lines)
        return fresh

    def wait_utterance(self, matches, what, seconds=PATIENCE):
        """Waits until Orca says something that matches; answers everything it
        said up to and including that, and leaves the rest for later."""
        def found():
            lines = self.lines()
            for index in range(self.read_lines, len(lines)):
                if matches(lines[index]):
                    said = lines[self.read_lines:index + 1]
                    self.read_lines = index + 1
                    return said
            return None
        return self.wait(found, f"utterance: {what}", seconds)

    # ---- braille ---------------------------------------------------------

    def braille_lines(self):
        """Every line Orca has shown on the braille display so far, as its
        debug log has them: Orca writes each line there, with no display
        attached too. orca_launch.py has the log written line by line."""
        lines = []
        with open(os.path.join(self.work, "orca-debug.txt"), encoding="utf-8",
                  errors="replace") as log:
            for entry in log:
                found = BRAILLE_LINE.search(entry)
                if found:
                    lines.append(found.group(1))
        return lines

    def wait_braille(self, matches, since, what, seconds=PATIENCE):
        """Waits until a braille line shown after the first since lines
        matches; answers it."""
        def found():
            return next((line for line in self.braille_lines()[since:] if matches(line)), None)
        return self.wait(found, f"braille line: {what}", seconds)

    # ---- the X server ----------------------------------------------------

    def press(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "0", *keys], check=True, timeout=PATIENCE)

    def hold(self, key):
        subprocess.run(["xdotool", "keydown", key], check=True, timeout=PATIENCE)

    def release(self, key):
        subprocess.run(["xdotool", "keyup", key], check=True, timeout=PATIENCE)
