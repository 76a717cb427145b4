"""The resources in the built program file: main icon, version block, manifest; and that the
file imports only DLLs that Windows always takes from its own folder."""

import os
import re
import struct
import subprocess
import unittest
import xml.etree.ElementTree as ET

PROGRAM = os.environ["QM_PROGRAM"]
OBJDUMP = os.environ.get("QM_OBJDUMP", "x86_64-w64-mingw32-objdump")
HOMEPAGE = os.environ["QM_HOMEPAGE"]

ICON_SIZES = [128, 96, 72, 64, 48, 32, 24, 16]
VERSION_STRINGS = [
    ("CompanyName", "Quellmark developers"),
    ("FileDescription", "Quellmark"),
    ("FileVersion", "1.0.0.0"),
    ("InternalName", "quellmark.exe"),
    ("LegalCopyright", "Copyright (C) 2026 Quellmark developers"),
    ("LegalTrademarks", "Quellmark developers"),
    ("OriginalFilename", "quellmark.exe"),
    ("ProductName", "quellmark.exe"),
    ("ProductVersion", "1.0.0.0"),
    ("Comments", HOMEPAGE),
]
# The KnownDLLs that Windows 7 and Windows 10 share: DLLs that are always taken from the system
# folder, never from the program's. (shcore is one on Windows 10 only; the common controls,
# OLEACC and UxTheme on none.)
KNOWN_DLLS = {"advapi32.dll", "clbcatq.dll", "comdlg32.dll", "gdi32.dll", "imagehlp.dll",
              "imm32.dll", "kernel32.dll", "msctf.dll", "msvcrt.dll", "normaliz.dll", "nsi.dll",
              "ole32.dll", "oleaut32.dll", "psapi.dll", "rpcrt4.dll", "sechost.dll",
              "setupapi.dll", "shell32.dll", "shlwapi.dll", "user32.dll", "wldap32.dll",
              "ws2_32.dll"}


def resource(*selector):
    return subprocess.run(["wrestool", "-x", *selector, PROGRAM], check=True,
                          capture_output=True).stdout


def version_node(data, offset):
    """One node of a version block: key, value bytes, children, and the offset after it."""
    length, value_length, kind = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key_start = offset + 6
    key_end = key_start
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[key_start:key_end].decode("utf-16-le")
    value_start = (key_end + 2 + 3) & ~3
    value_bytes = value_length * 2 if kind == 1 else value_length
    value = data[value_start:value_start + value_bytes]
    children = []
    child = (value_start + value_bytes + 3) & ~3
    while child < end:
        node, child = version_node(data, child)
        children.append(node)
        child = (child + 3) & ~3
    return (key, value, children), end


def text_value(value):
    return value.decode("utf-16-le").rstrip("\0")


class ProgramResources(unittest.TestCase):
    def test_main_icon_holds_eight_32_bit_images_in_order(self):
        ico = resource("-t", "14", "-n", "MAINICON")
        reserved, kind, count = struct.unpack_from("<HHH", ico, 0)
        self.assertEqual((reserved, kind, count), (0, 1, len(ICON_SIZES)))
        for i, size in enumerate(ICON_SIZES):
            w, h, _, _, _, bits, length, offset = struct.unpack_from("<BBBBHHII", ico,
                                                                     6 + 16 * i)
            with self.subTest(size=size):
                self.assertEqual((w, h, bits), (size, size, 32))
                header = struct.unpack_from("<IiiHH", ico, offset)
                self.assertEqual(header, (40, size, 2 * size, 1, 32), "a DIB, not a PNG")
                pixels = ico[offset + 40:offset + 40 + size * size * 4]
                alphas = set(pixels[3::4])
                self.assertGreater(len(alphas), 1, "a real alpha channel")

    def test_version_block(self):
        root, _ = version_node(resource("--raw", "-t", "16", "-n", "1"), 0)
        key, fixed, children = root
        self.assertEqual(key, "VS_VERSION_INFO")
        fields = struct.unpack("<13I", fixed)
        self.assertEqual(fields[0], 0xFEEF04BD)
        self.assertEqual(fields[2:12], (0x00010000, 0, 0x00010000, 0, 0x3F, 0, 4, 1, 0, 0))
        blocks = {child[0]: child for child in children}
        tables = blocks["StringFileInfo"][2]
        self.assertEqual([t[0] for t in tables], ["040904E4"])
        strings = [(s[0], text_value(s[1])) for s in tables[0][2]]
        self.assertEqual(strings, VERSION_STRINGS)
        translation = blocks["VarFileInfo"][2][0]
        self.assertEqual(translation[0], "Translation")
        self.assertEqual(struct.unpack("<HH", translation[1]), (0x0409, 1252))

    def test_manifest(self):
        text = resource("--raw", "-t", "24", "-n", "1")
        root = ET.fromstring(text)
        ns = {"a": "urn:schemas-microsoft-com:asm.v1", "b": "urn:schemas-microsoft-com:asm.v3"}
        own = root.find("a:assemblyIdentity", ns).attrib
        self.assertEqual((own["type"], own["name"], own["version"],
                          own["processorArchitecture"]),
                         ("win32", "Quellmark.Quellmark", "1.0.0.0", "*"))
        controls = root.find("a:dependency/a:dependentAssembly/a:assemblyIdentity", ns).attrib
        self.assertEqual(controls, {
            "type": "win32", "name": "Microsoft.Windows.Common-Controls",
            "version": "6.0.0.0", "processorArchitecture": "*",
            "publicKeyToken": "6595b64144ccf1df", "language": "*"})
        level = root.find("b:trustInfo/b:security/b:requestedPrivileges/"
                          "b:requestedExecutionLevel", ns).attrib
        self.assertEqual(level, {"level": "asInvoker", "uiAccess": "false"})
        # Per-monitor DPI awareness (v2, then v1 on older systems): the program draws for the
        # monitor's pixels itself.
        settings = "b:application/b:windowsSettings/"
        aware = root.find(settings + "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
                          "dpiAware", ns)
        awareness = root.find(settings + "{http://schemas.microsoft.com/SMI/2016/"
                              "WindowsSettings}dpiAwareness", ns)
        self.assertEqual(aware.text, "true/pm")
        self.assertEqual(awareness.text, "PerMonitorV2, PerMonitor")

    def test_only_one_manifest(self):
        listing = subprocess.run(["wrestool", "-l", PROGRAM], check=True, capture_output=True,
                                 text=True).stdout
        self.assertEqual(len(re.findall(r"--type=24 ", listing)), 1, listing)

    def test_header_keeps_aslr_dep_and_relocations_and_holds_no_link_time(self):
        dump = subprocess.run([OBJDUMP, "-p", PROGRAM], check=True, capture_output=True,
                              text=True).stdout
        flags = int(re.search(r"DllCharacteristics\s+([0-9a-f]+)", dump)[1], 16)
        for bit, what in ((0x20, "high-entropy ASLR"), (0x40, "ASLR"), (0x100, "DEP")):
            self.assertTrue(flags & bit, what)
        relocations = re.search(r"Entry 5 [0-9a-f]+ ([0-9a-f]+) Base Relocation Directory", dump)
        self.assertGreater(int(relocations[1], 16), 0, "relocations to move the image")
        with open(PROGRAM, "rb") as f:
            image = f.read(4096)
        header = struct.unpack_from("<I", image, 0x3C)[0]
        self.assertEqual(image[header:header + 4], b"PE\0\0")
        self.assertEqual(struct.unpack_from("<I", image, header + 8)[0], 0, "link time stamp")

    def test_imports_only_known_dlls(self):
        """A DLL left beside the program under another name it imports would run inside it
        before its first line: every other DLL is loaded at run time from the system folder."""
        dump = subprocess.run([OBJDUMP, "-p", PROGRAM], check=True, capture_output=True,
                              text=True).stdout
        imports = {name.lower() for name in re.findall(r"DLL Name: (\S+)", dump)}
        self.assertIn("kernel32.dll", imports)
        self.assertEqual(imports - KNOWN_DLLS, set())
        delayed = re.search(r"Entry d [0-9a-f]+ ([0-9a-f]+) Delay Import Directory", dump)
        self.assertEqual(int(delayed[1], 16), 0, "no DLL loaded on first call by name")
        self.assertIn("subsystem\t\t00000002", dump.lower(), "a GUI program")


if __name__ == "__main__":
    unittest.main()
