#!/usr/bin/env python3
"""Prints the AppStream <releases> element for the metainfo from the release notes, which are
packaging/debian/changelog (the same file becomes the .deb's changelog.Debian.gz):
    python3 packaging/rilis-appstream.py CHANGELOG
dpkg-parsechangelog reads the file; each entry's "  * " items become the release's list."""
import datetime
import subprocess
import sys
import xml.etree.ElementTree as ET


def medan(berkas: str, urutan: int, nama: str) -> str:
    return subprocess.run(
        ["dpkg-parsechangelog", "-l", berkas, "--offset", str(urutan), "--count", "1", "-S", nama],
        check=True, capture_output=True, text=True).stdout.rstrip("\n")


def butir(perubahan: str) -> list[str]:
    """The "* " items of one entry's Changes, continuation lines joined."""
    hasil: list[str] = []
    for baris in perubahan.splitlines()[1:]:  # the first line repeats the entry's heading
        isi = baris.strip()
        if isi in ("", "."):
            continue
        if isi.startswith("* "):
            hasil.append(isi[2:])
        elif hasil:
            hasil[-1] += " " + isi
    return hasil


def main() -> int:
    berkas = sys.argv[1]
    rilis = ET.Element("releases")
    urutan = 0
    while versi := medan(berkas, urutan, "Version"):
        waktu = int(medan(berkas, urutan, "Timestamp"))
        tanggal = datetime.datetime.fromtimestamp(waktu, datetime.timezone.utc).strftime("%Y-%m-%d")
        satu = ET.SubElement(rilis, "release", version=versi, date=tanggal)
        daftar = ET.SubElement(ET.SubElement(satu, "description"), "ul")
        for teks in butir(medan(berkas, urutan, "Changes")):
            ET.SubElement(daftar, "li").text = teks
        urutan += 1
    if urutan == 0:
        print(f"rilis-appstream: no entries in {berkas}", file=sys.stderr)
        return 1
    ET.indent(rilis, space="  ", level=1)
    sys.stdout.write(ET.tostring(rilis, encoding="unicode"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
