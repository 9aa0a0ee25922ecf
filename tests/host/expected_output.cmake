# What the host's info and devmode default commands print for the bundled sample driver, as
# regular expressions, the same on every platform (lines end in CR LF on Windows).
set(ZL_EXPECTED_INFO
  "signature: \"0002\" \\(0x32303030\\)\r?\nversion: 1\r?\ncolour profile: OEMPROFILE.icm \\(on disk, 32 bytes answered; the plug-in names it for every driver, a file of the system.s colour directory, where it is")
set(ZL_EXPECTED_DEVMODE_DEFAULT
  "\"dwSize\": 2572, \"dwSignature\": \"0002\", \"dwVersion\": 1.*\"currentOverlays\\[0\\]\": 255.*\"reserved604\": 1.*ZLSAMPLE.INI.*ZLSAMPLE.CAP\", \"compressionClass\": 2")
