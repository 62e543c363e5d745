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
debug.debugFile = open(sys.argv[2], "w")

from orca import orca  # noqa: E402 (after the debug settings it reads)

manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
