"""Pictures for the browser tests: PNG decoding (8-bit, no interlace: what Chromium and the
game write) and the coarse comparisons the tests make, with the standard library only."""
import struct
import zlib


class Picture:
    def __init__(self, width, height, rgb):
        self.width = width
        self.height = height
        self.rgb = rgb  # bytes, 3 per pixel, rows top down

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def decode_png(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos = 8
    idat = []
    width = height = None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or interlace != 0 or colour not in (0, 2, 4, 6):
                raise ValueError("PNG kind not read here: depth %d colour %d interlace %d" % (depth, colour, interlace))
            channels = {0: 1, 2: 3, 4: 2, 6: 4}[colour]
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    out = bytearray(height * stride)
    previous = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        line = bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 255
        elif kind == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, previous))
        elif kind == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                upleft = previous[i - channels] if i >= channels else 0
                line[i] = (line[i] + _paeth(left, previous[i], upleft)) & 255
        out[y * stride:(y + 1) * stride] = line
        previous = line
    if channels == 3:
        rgb = bytes(out)
    elif channels == 4:
        rgb = bytearray(width * height * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = out[0::4], out[1::4], out[2::4]
        rgb = bytes(rgb)
    elif channels == 1:
        rgb = bytes(v for v in out for _ in range(3))
    else:
        grey = out[0::2]
        rgb = bytes(v for v in grey for _ in range(3))
    return Picture(width, height, rgb)


def grid_means(picture, columns, rows):
    """Mean (r, g, b) of each cell of a columns x rows grid, rows top down."""
    sums = [[0, 0, 0, 0] for _ in range(columns * rows)]
    w, h, rgb = picture.width, picture.height, picture.rgb
    # Every second pixel each way: plenty for cell means, four times quicker.
    for y in range(0, h, 2):
        row = min(rows - 1, y * rows // h) * columns
        base = y * w * 3
        for x in range(0, w, 2):
            cell = sums[row + min(columns - 1, x * columns // w)]
            i = base + x * 3
            cell[0] += rgb[i]
            cell[1] += rgb[i + 1]
            cell[2] += rgb[i + 2]
            cell[3] += 1
    return [(s[0] / s[3], s[1] / s[3], s[2] / s[3]) if s[3] else (0.0, 0.0, 0.0) for s in sums]


def colour_count(picture, bits=4):
    """Distinct colours once each channel is cut to `bits` bits."""
    shift = 8 - bits
    rgb = picture.rgb
    seen = set()
    for i in range(0, len(rgb), 3 * 3):  # every third pixel
        seen.add(((rgb[i] >> shift) << 16) | ((rgb[i + 1] >> shift) << 8) | (rgb[i + 2] >> shift))
    return len(seen)


def compare_layout(a, b, columns=9, rows=16):
    """How far apart two pictures of one screen are, cell by cell: (mean, worst, cells off by
    more than 40 of 255) over the cells' mean colours, each cell's difference its largest channel's."""
    differences = [max(abs(p - q) for p, q in zip(ca, cb))
                   for ca, cb in zip(grid_means(a, columns, rows), grid_means(b, columns, rows))]
    return sum(differences) / len(differences), max(differences), sum(1 for d in differences if d > 40)


def region_colour(picture, x0, y0, x1, y1):
    """Mean (r, g, b) of a rectangle, in the picture's pixels from the top-left."""
    x0, x1 = max(0, int(x0)), min(picture.width, int(x1))
    y0, y1 = max(0, int(y0)), min(picture.height, int(y1))
    sums = [0, 0, 0]
    count = 0
    for y in range(y0, y1):
        base = y * picture.width * 3
        for x in range(x0, x1):
            i = base + x * 3
            sums[0] += picture.rgb[i]
            sums[1] += picture.rgb[i + 1]
            sums[2] += picture.rgb[i + 2]
            count += 1
    return tuple(v / count for v in sums) if count else (0.0, 0.0, 0.0)


def region_mean(picture, x0, y0, x1, y1):
    """Mean brightness (0..255) of a rectangle, in the picture's pixels from the top-left."""
    return sum(region_colour(picture, x0, y0, x1, y1)) / 3.0


def encode_png(pic):
    """PNG bytes of a picture (RGB, no filter): for a look at what a test saw."""
    stride = pic.width * 3
    raw = b"".join(b"\0" + pic.rgb[y * stride:(y + 1) * stride] for y in range(pic.height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", pic.width, pic.height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def letterbox(pic, dark=12):
    """The part of a picture inside its black bars: (x, y, width, height) in its pixels, or None
    when it is all black."""
    w, h, rgb = pic.width, pic.height, pic.rgb

    def row_dark(y):
        return max(rgb[y * w * 3:(y + 1) * w * 3]) <= dark

    def column_dark(x, y0, y1):
        return all(max(rgb[(y * w + x) * 3:(y * w + x) * 3 + 3]) <= dark for y in range(y0, y1, 2))

    top = 0
    while top < h and row_dark(top):
        top += 1
    if top == h:
        return None
    bottom = h
    while bottom > top and row_dark(bottom - 1):
        bottom -= 1
    left = 0
    while left < w and column_dark(left, top, bottom):
        left += 1
    right = w
    while right > left and column_dark(right - 1, top, bottom):
        right -= 1
    return left, top, right - left, bottom - top
