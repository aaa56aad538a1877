"""What a Windows program's file says of itself: its header flags, its manifest and its version
information, read from the PE file's resources as Windows reads them."""

import struct

RT_VERSION = 16
RT_MANIFEST = 24
# IMAGE_DLLCHARACTERISTICS_TERMINAL_SERVER_AWARE
TERMINAL_SERVER_AWARE = 0x8000


class PeFile:
    def __init__(self, path):
        with open(path, "rb") as source:
            self.data = source.read()
        header = struct.unpack_from("<I", self.data, 0x3C)[0]
        if self.data[header:header + 4] != b"PE\0\0":
            raise ValueError(f"{path} is no PE file")
        sections, optional_size = struct.unpack_from("<2xH12xH", self.data, header + 4)
        optional = header + 24
        magic = struct.unpack_from("<H", self.data, optional)[0]
        self.dll_characteristics = struct.unpack_from("<H", self.data, optional + 70)[0]
        # The data directories follow the optional header's fixed part, longer in PE32+.
        directories = optional + (112 if magic == 0x20B else 96)
        self.resource_rva = struct.unpack_from("<I", self.data, directories + 2 * 8)[0]
        table = optional + optional_size
        self.sections = [struct.unpack_from("<8xIIII", self.data, table + 40 * i)
                         for i in range(sections)]

    def offset(self, rva):
        for virtual_size, address, raw_size, raw in self.sections:
            if address <= rva < address + max(virtual_size, raw_size):
                return raw + rva - address
        raise ValueError(f"RVA {rva:#x} lies in no section")

    def resources(self, kind):
        """The data of every resource of the type, whatever its name and language."""
        if not self.resource_rva:
            return []
        root = self.offset(self.resource_rva)

        def leaves(directory):
            named, numbered = struct.unpack_from("<12xHH", self.data, directory)
            for i in range(named + numbered):
                _, target = struct.unpack_from("<II", self.data, directory + 16 + 8 * i)
                if target & 0x80000000:
                    yield from leaves(root + (target & 0x7FFFFFFF))
                else:
                    rva, size = struct.unpack_from("<II", self.data, root + target)
                    start = self.offset(rva)
                    yield self.data[start:start + size]

        named, numbered = struct.unpack_from("<12xHH", self.data, root)
        for i in range(named, named + numbered):
            ident, target = struct.unpack_from("<II", self.data, root + 16 + 8 * i)
            if ident == kind and target & 0x80000000:
                return list(leaves(root + (target & 0x7FFFFFFF)))
        return []

    def manifest(self):
        found = self.resources(RT_MANIFEST)
        return found[0].decode("utf-8") if found else None

    def version(self):
        """(file version, product version, {name: text}) from VS_VERSIONINFO, or None."""
        found = self.resources(RT_VERSION)
        if not found:
            return None
        fixed, strings = None, {}

        def block(data, at, depth):
            nonlocal fixed
            length, value_length, text = struct.unpack_from("<HHH", data, at)
            end = at + length
            key_end = data.index(b"\0\0", at + 6)
            while (key_end - at - 6) % 2:
                key_end = data.index(b"\0\0", key_end + 1)
            key = data[at + 6:key_end].decode("utf-16-le")
            value_at = (key_end + 2 + 3) & ~3
            value_size = value_length * 2 if text else value_length
            value = data[value_at:value_at + value_size]
            if depth == 0:
                signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from(
                    "<6I", value)
                if signature != 0xFEEF04BD:
                    raise ValueError("no VS_FIXEDFILEINFO")
                fixed = [(ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)
                         for ms, ls in ((file_ms, file_ls), (product_ms, product_ls))]
            elif depth == 3:
                strings[key] = value.decode("utf-16-le").rstrip("\0")
            child = (value_at + value_size + 3) & ~3
            while child < end:
                child_length = struct.unpack_from("<H", data, child)[0]
                if not child_length:
                    break
                block(data, child, depth + 1)
                child = (child + child_length + 3) & ~3

        block(found[0], 0, 0)
        return fixed[0], fixed[1], strings
