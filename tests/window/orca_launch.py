"""Starts Orca as /usr/bin/orca does, with its debug log, but leaves out its
check for other Orcas: /usr/bin/orca names its process "orca" and either
kills every other process of that name of the user (--replace) or refuses
to start beside one. The test's Orca, on its own buses and X server, must
neither end the user's screen reader, nor that of a test run beside it, nor
be kept from starting by one.

Arguments: the preferences folder, the debug file."""

import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[2], "w", buffering=1)  # line by line: read while Orca runs

# After the debug settings, which they read, the modules in the order Orca's
# own launcher imports them, which their imports of each other need. Orca 48
# (Debian 13) has a module for its debugging tools and its settings manager
# in a module of its own, and imports its main module only once the settings
# are read; Orca 43 (Debian 12) hands the manager out from its main module.
try:
    from orca import debugging_tools_manager  # noqa: E402, F401
except ImportError:
    debugging_tools_manager = None

if debugging_tools_manager is not None:
    from orca import messages, script_manager, settings, settings_manager  # noqa: E402, F401

    manager = settings_manager.get_manager()
    manager.activate(sys.argv[1], {})
    sys.path.insert(0, manager.get_prefs_dir())
    from orca import orca  # noqa: E402
else:
    from orca import orca  # noqa: E402

    manager = orca.getSettingsManager()
    manager.activate(sys.argv[1], {})
    sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
