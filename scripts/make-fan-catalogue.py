#!/usr/bin/env python3
"""Writes data/database/comefri.json, the fan catalogue of both fan libraries, and the catalogue
and price rows the program looks up by the engine's output (data/sql/macchine/0011-fan-tables.sql,
data/sql/prezzi/0011-fan-prices.sql).

Everything it writes is sample data of our own, made up for trying the program out and for its
tests: it is not any maker's published data. The fan engine reads the families, sound rows and
fans; the few numbers computed here (motor ratings, speed limits) follow the engine's own rules.
Once those scripts have shipped, changes go into further scripts (see data/README.md): point the
two script paths below at new names before running it again.
"""
import json
import math
import os

RHO = 1.204
FAMILIES = [
    {"name": "NPL", "psiStatic": [1.05, -0.20, -3.00, 0.0], "lambdaRef": [0.1033, 1.0275, -1.2233],
     "outletAreaRatio": 1.146, "phiMin": 0.10, "phiMax": 0.48, "blades": 10, "sound": "backward", "inletOffsetDb": 0},
    {"name": "NPA", "psiStatic": [1.08, -0.15, -2.90, 0.0], "lambdaRef": [0.1055, 0.9801, -1.0890],
     "outletAreaRatio": 1.146, "phiMin": 0.10, "phiMax": 0.50, "blades": 10, "sound": "backward", "inletOffsetDb": 0},
    {"name": "PTE", "psiStatic": [2.30, 0.60, -0.60, -0.30], "lambdaRef": [0.998, 2.49, 0.0],
     "outletAreaRatio": 1.30, "phiMin": 0.70, "phiMax": 1.50, "blades": 42, "sound": "forward", "inletOffsetDb": 0},
    {"name": "plug", "psiStatic": [0.78, -0.20, -4.00, 0.0], "lambdaRef": [0.0606, 0.7207, -1.0920],
     "outletAreaRatio": 1.0, "phiMin": 0.08, "phiMax": 0.38, "blades": 7, "sound": "backward", "inletOffsetDb": -3},
]
FAMILY = {f["name"]: f for f in FAMILIES}
SOUND = [
    {"kind": "backward", "maxDiameterMm": 900, "levels": [36, 38, 36, 34, 33, 28, 20, 15], "bladePassDb": 3},
    {"kind": "backward", "levels": [32, 32, 31, 29, 28, 23, 15, 10], "bladePassDb": 3},
    {"kind": "forward", "levels": [47, 43, 39, 33, 28, 25, 23, 20], "bladePassDb": 2},
]
SERIES = [
    {"code": "PTE", "family": "PTE", "classes": [{"name": "", "maxTipSpeed": 25}],
     "sizes": [200, 225, 250, 280, 315, 355, 400, 450], "ec": []},
    {"code": "NPL", "family": "NPL",
     "classes": [{"name": "", "maxTipSpeed": 45}, {"name": "CL1", "maxTipSpeed": 58}, {"name": "CL2", "maxTipSpeed": 72}],
     "sizes": [200, 225, 250, 280, 315, 355, 400, 450, 500, 560, 630, 710, 800, 900, 1000],
     "ec": [250, 280, 315, 355, 400, 450, 500, 560]},
    {"code": "NPA", "family": "NPA",
     "classes": [{"name": "", "maxTipSpeed": 45}, {"name": "CL1", "maxTipSpeed": 58}, {"name": "CL2", "maxTipSpeed": 72}],
     "sizes": [315, 355, 400, 450, 500, 560, 630, 710, 800, 900, 1000, 1120],
     "ec": [315, 355, 400, 450, 500, 560]},
]
CLASS_WEIGHT = {"": 1.0, "CL1": 1.15, "CL2": 1.3}
EC_RATINGS_KW = [0.5, 0.8, 1.1, 1.5, 2.2, 3.0, 4.0, 5.5, 7.5, 11.0]
IEC_RATINGS_KW = [0.55, 0.75, 1.1, 1.5, 2.2, 3, 4, 5.5, 7.5, 11, 15, 18.5, 22, 30]
PLUG_TIP_LIMIT = 70.0
# size table of the fan section: one module's width = height
MODULE_SIZE = {315: 450, 355: 500, 400: 550, 450: 600, 500: 670, 560: 730, 630: 840}


def psi(f, phi):
    a = f["psiStatic"]
    return a[0] + a[1] * phi + a[2] * phi ** 2 + a[3] * phi ** 3


def lam(f, phi, d):
    b = f["lambdaRef"]
    ref = b[0] + b[1] * phi + b[2] * phi ** 2
    work = phi * (psi(f, phi) + (phi / f["outletAreaRatio"]) ** 2)
    factor = 0.5 + 0.5 * (0.5 / d) ** 0.2
    return work / (1 - (1 - work / ref) * factor)


def largest_power_kw(f, d, u):
    area = math.pi * d * d / 4
    return max(lam(f, f["phiMin"] + i * (f["phiMax"] - f["phiMin"]) / 100, d) for i in range(101)) \
        * RHO / 2 * area * u ** 3 / 1000


def at_least(ratings, kw):
    return next(r for r in ratings if r >= kw)


def k_factor(d):
    return round(1603.5 * d * d)


def ec_frame(kw):
    for limit, frame in ((1.1, "M80"), (2.2, "M90"), (4.0, "M100"), (7.5, "M112")):
        if kw <= limit:
            return frame
    return "M132"


def record_fans():
    fans = []
    for series in SERIES:
        f = FAMILY[series["family"]]
        for size in series["sizes"]:
            d = size / 1000
            for cls in series["classes"]:
                suffix = cls["name"]
                fans.append({
                    "model": "%s%d%s-S4" % (series["code"], size, suffix),
                    "designation": ("%s %d %s" % (series["code"], size, suffix)).strip(),
                    "series": series["code"], "class": suffix, "diameterMm": size, "kFactor": k_factor(d),
                    "weightKg": round(160 * d ** 2.3 * CLASS_WEIGHT[suffix], 1),
                    "priceEur": round((1.1 + 0.2 * list(CLASS_WEIGHT).index(suffix)) * size, 2)})
        for size in series["ec"]:
            d = size / 1000
            n_max = math.floor(40 * 60 / (math.pi * d) / 10) * 10
            kw = at_least(EC_RATINGS_KW, 1.15 * largest_power_kw(f, d, math.pi * d * n_max / 60))
            fans.append({
                "model": "%s%dEC-%sL101-%.1f" % (series["code"], size, ec_frame(kw), kw),
                "designation": "EC%s %d" % (series["code"][1:], size),
                "series": series["code"], "class": "EC", "diameterMm": size, "maxSpeedRpm": n_max,
                "motor": {"ratedKw": kw, "efficiencyClass": "IE4"}, "kFactor": k_factor(d),
                "weightKg": round(160 * d ** 2.3 + 6 * kw, 1), "priceEur": round(1.7 * size + 250 * kw, 2)})
    return fans


def module(size):
    side = MODULE_SIZE.get(size, math.ceil(1.32 * size / 10) * 10)
    return side, side, int(round((0.85 * size + 150) / 10) * 10)


SIZE_CODE = {250: "25", 280: "28", 315: "31", 355: "35", 400: "40", 450: "45", 500: "50", 560: "56", 630: "63"}


def article(number, type_text, design, rng, technology, line, flag, size, motor, n_max):
    d = size / 1000
    width, height, length = module(size)
    price = (1.7 * size + 250 * motor["ratedKw"]) if technology == "EC" else (1.2 * size + 90 * motor["ratedKw"])
    return {"article": number, "type": type_text, "design": design, "range": rng, "technology": technology,
            "motorLine": line, "tableFlag": flag, "family": "plug", "sizeMm": size, "maxSpeedRpm": n_max,
            "motor": motor, "kFactor": k_factor(d), "weightKg": round(70 * d * d + 6 * motor["ratedKw"], 1),
            "widthMm": width, "heightMm": height, "lengthMm": length, "protection": "IP54",
            "priceEur": round(price, 2)}


def plug_limit_rpm(size):
    return math.floor(PLUG_TIP_LIMIT * 60 / (math.pi * size / 1000))


def ec_motor(kw, cls, n_max, phases=3, voltage=400):
    return {"ratedKw": kw, "efficiencyClass": cls, "poles": 4, "premium": False, "ratedSpeedRpm": n_max,
            "polePairs": 8, "phases": phases, "voltage": voltage}


def ec_speed_for(size, share_of_limit):
    return math.floor(plug_limit_rpm(size) * share_of_limit / 10) * 10


def articles():
    f = FAMILY["plug"]
    result = []

    def ec(size, share, variant, cls, frame, design, rng, number, phases=3, voltage=400, motor_letter="D", cap=None):
        d = size / 1000
        n_max = ec_speed_for(size, share)
        kw = at_least(EC_RATINGS_KW, 0.7 * largest_power_kw(f, d, math.pi * d * n_max / 60))
        if cap is not None and kw > cap:
            kw = cap
            while 0.7 * largest_power_kw(f, d, math.pi * d * n_max / 60) > kw:
                n_max -= 10
        type_text = "%s%s%s-E%s.%s1" % (design, SIZE_CODE[size], variant, frame, motor_letter)
        result.append(article(number, type_text, design, rng, "EC", "", "ECBLUEIE3", size,
                              ec_motor(kw, cls, n_max, phases, voltage), n_max))

    ranges = ["BR_40", "BR_19"]
    for i, size in enumerate([250, 280, 315, 355]):
        ec(size, 1.0, "C", "IE4", "B", "ER", ranges[i % 2], "S3-40%03d" % size)
        ec(size, 0.75, "C", "IE4", "A", "ER", ranges[(i + 1) % 2], "S3-42%03d" % size)
    for i, size in enumerate([400, 450, 500, 560, 630]):
        ec(size, 0.97, "C", "IE4", "B", "ER", ranges[i % 2], "S3-40%03d" % size)
        ec(size, 0.97, "I", "IE5", "B", "ER", ranges[(i + 1) % 2], "S3-41%03d" % size)
    for i, size in enumerate([315, 355, 400, 450, 500, 560]):
        ec(size, 0.9, "C", "IE4", "B", "WR", ["BR_15", "BR_86"][i % 2], "S3-50%03d" % size)
    for size in [250, 280, 315, 355]:
        ec(size, 1.0, "C", "IE4", "A", "ER", "BR_40", "S3-43%03d" % size, phases=1, voltage=230,
           motor_letter="E", cap=0.8)

    lines = [("ZAmotbasic IE2", "ACIE2basic", "IE2", False, "A"), ("ZAmotbasic IE3", "ACIE3basic", "IE3", False, "B"),
             ("ZAmotpremium IE2", "ACIE2premium", "IE2", True, "C"),
             ("ZAmotpremium IE3", "ACIE3premium", "IE3", True, "D")]
    rated_speed = {2: 2900, 4: 1450, 6: 960}
    combos = [(315, 2), (355, 2), (355, 4), (400, 2), (400, 4), (450, 2), (450, 4), (500, 4), (560, 4), (560, 6),
              (630, 4), (630, 6)]
    ac_ranges = ["BR_08", "BR_09", "BR_85"]
    for c, (size, poles) in enumerate(combos):
        d = size / 1000
        n_max = min(plug_limit_rpm(size), round(rated_speed[poles] * 1.2))
        kw = at_least(IEC_RATINGS_KW, 0.7 * largest_power_kw(f, d, math.pi * d * n_max / 60))
        frame = "ABCDEFGHIJKLMN"[IEC_RATINGS_KW.index(kw)]
        for l, (line, flag, cls, premium, letter) in enumerate(lines):
            motor = {"ratedKw": kw, "efficiencyClass": cls, "poles": poles, "premium": premium,
                     "ratedSpeedRpm": rated_speed[poles], "polePairs": poles // 2, "phases": 3, "voltage": 400}
            result.append(article("S3-%d%d%s1" % (6 + l, poles, SIZE_CODE[size]),
                                  "GR%sC-%d%s.%s1" % (SIZE_CODE[size], poles, frame, letter), "GR",
                                  ac_ranges[c % 3], "AC", line, flag, size, motor, n_max))
    for size, rated in [(400, 2400), (450, 2200), (500, 1900), (630, 1500)]:
        d = size / 1000
        n_max = min(plug_limit_rpm(size), round(rated * 1.2))
        kw = at_least(IEC_RATINGS_KW, 0.7 * largest_power_kw(f, d, math.pi * d * n_max / 60))
        motor = {"ratedKw": kw, "efficiencyClass": "IE4", "poles": 4, "premium": False, "ratedSpeedRpm": rated,
                 "polePairs": 2, "phases": 3, "voltage": 400}
        result.append(article("S3-30%03d" % size, "GR%sC-PM.P1" % SIZE_CODE[size], "GR", "", "PM", "PMblue IE4",
                              "PMBLUEIE4", size, motor, n_max))
    return result


MACHINE_SCRIPT = os.path.join("data", "sql", "macchine", "0011-fan-tables.sql")
PRICE_SCRIPT = os.path.join("data", "sql", "prezzi", "0011-fan-prices.sql")
IEC_IE4 = ((0.2412, -2.3608, 8.446, 86.8321), (8.432, 2.6888, 14.6236, 87.6153))


def ie4_efficiency(kw):
    def cubic(c, p):
        l = math.log10(p)
        return ((c[0] * l + c[1]) * l + c[2]) * l + c[3]
    if kw <= 0.55:
        return cubic(IEC_IE4[1], kw)
    if kw >= 0.75:
        return cubic(IEC_IE4[0], kw)
    share = (kw - 0.55) / 0.2
    return (1 - share) * cubic(IEC_IE4[1], 0.55) + share * cubic(IEC_IE4[0], 0.75)


def unit_models(root):
    """(IDMACCHINA, H1, B1) of the sample unit models, in key order."""
    text = open(os.path.join(root, "data", "sql", "macchine", "0002-sample-catalogue.sql")).read()
    block = text.split("INSERT INTO MACCHINE", 1)[1].split(";", 1)[0]
    models = []
    for line in block.splitlines():
        line = line.strip().rstrip(",")
        if line.startswith("(") and line[1].isdigit():
            fields = [f.strip() for f in line.strip("()").split(",")]
            models.append((int(fields[0]), int(fields[7]), int(fields[8])))
    return sorted(models)


def values(rows):
    return ",\n".join("    (%s)" % ", ".join(sql(v) for v in row) for row in rows) + ";\n"


def sql(value):
    if value is None:
        return "NULL"
    if isinstance(value, str):
        return "'" + value.replace("'", "''") + "'"
    return repr(value)


def write_scripts(root, fans):
    record = [f for f in fans if "model" in f]
    ec = [f for f in record if f["class"] == "EC"]
    plug = [f for f in fans if "article" in f]
    diameters = sorted({f["diameterMm"] for f in record})
    models = unit_models(root)
    flags = ["ACIE2basic", "ACIE2premium", "ACIE3basic", "ACIE3premium", "PMBLUEIE4", "ECBLUEIE3"]

    def weight(size, cls):
        return round(160 * (size / 1000) ** 2.3 * CLASS_WEIGHT[cls], 1)

    def smallest_unit(article):
        fits = [m for m, h1, b1 in models if h1 >= article["heightMm"] and b1 >= article["widthMm"]]
        return fits[0] if fits else 9999

    machine = ["-- Look-up rows of the fan sections, written from the fan catalogue (data/database/comefri.json)",
               "-- by scripts/make-fan-catalogue.py. Sample data of our own, not any maker's published data.",
               "",
               "-- Inlet nozzle K factor (m3/h per square root of Pa) by impeller diameter, per series.",
               "CREATE TABLE KFACTOR (DIAMETRO INTEGER, KNPL DOUBLE PRECISION, KNPA DOUBLE PRECISION, KTE DOUBLE PRECISION);",
               "-- Fan weight in kg by impeller diameter: standard, CL1 and CL2 speed class.",
               "CREATE TABLE \"PESI VENTILATORI\" (DIAMETRO INTEGER, PESO DOUBLE PRECISION, PESOCL1 DOUBLE PRECISION, "
               "PESOCL2 DOUBLE PRECISION);",
               "-- Fans with an integrated EC motor: weight kg, rated output kW, rated current A.",
               "CREATE TABLE INFOECP (CODICE VARCHAR(30), PESO DOUBLE PRECISION, POTENZA DOUBLE PRECISION, "
               "CORRENTE DOUBLE PRECISION);",
               "-- Plug fans of the JSON fan library: the smallest unit model (IDAHU) that takes one module,",
               "-- the section length and one motor-line flag per fan.",
               "CREATE TABLE VENTZIEHL (CODVENT VARCHAR(25), NOME VARCHAR(15), LEN INTEGER, VOLTAGE VARCHAR(10), "
               "POWER DOUBLE PRECISION, IDAHU INTEGER, %s);" % ", ".join(f + " SMALLINT" for f in flags),
               "",
               "INSERT INTO KFACTOR (DIAMETRO, KNPL, KNPA, KTE) VALUES"]
    machine_text = "\n".join(machine) + "\n"
    machine_text += values([(d, k_factor(d / 1000), k_factor(d / 1000), k_factor(d / 1000)) for d in diameters])
    machine_text += "\nINSERT INTO \"PESI VENTILATORI\" (DIAMETRO, PESO, PESOCL1, PESOCL2) VALUES\n"
    machine_text += values([(d, weight(d, ""), weight(d, "CL1"), weight(d, "CL2")) for d in diameters])
    machine_text += "\nINSERT INTO INFOECP (CODICE, PESO, POTENZA, CORRENTE) VALUES\n"
    machine_text += values([(f["model"], f["weightKg"], f["motor"]["ratedKw"],
                             round(f["motor"]["ratedKw"] * 1000 / (ie4_efficiency(f["motor"]["ratedKw"]) / 100 * 0.97)
                                   / (math.sqrt(3) * 400 * 0.95), 2)) for f in ec])
    machine_text += "\nINSERT INTO VENTZIEHL (CODVENT, NOME, LEN, VOLTAGE, POWER, IDAHU, %s) VALUES\n" % ", ".join(flags)
    machine_text += values([(a["article"], a["type"], int(math.ceil((a["lengthMm"] + 250) / 50) * 50),
                             str(a["motor"]["voltage"]), a["motor"]["ratedKw"], smallest_unit(a))
                            + tuple(1 if a["tableFlag"] == f else 0 for f in flags) for a in plug])

    price_text = ("-- Fan prices the fan sections look up, written from the fan catalogue by\n"
                  "-- scripts/make-fan-catalogue.py. Sample prices of our own (EUR), not any maker's.\n\n"
                  "INSERT INTO PREZZI (CODINTERNO, CODARTICOLO, PREZZO, UNITA, VALOREA, VALOREB, VALOREC, DESCRIZIONE, "
                  "IDDESCRDB) VALUES\n")
    price_text += values([(f["model"], "SMP-" + f["model"], f["priceEur"], "NR", 0.0, 0.0, 0.0,
                           "EC fan %s (sample)" % f["designation"], None) for f in ec]
                         + [(a["article"], "SMP-" + a["article"], a["priceEur"], "NR", 0.0, 0.0, 0.0,
                             "Plug fan %s (sample)" % a["type"], None) for a in plug])
    price_text += ("\n-- Diameters the fan series have and the first price rows lacked.\n"
                   "INSERT INTO \"PREZZI VENTILATORI\" (DIAMETRO, PREZZOTE, PREZZONPL, PREZZONPL2, PREZZONPA, PREZZONPA710, "
                   "CODICEAT) VALUES\n")
    price_text += values([(d, round(1.1 * d, 1), round(1.3 * d, 1), round(1.5 * d, 1), round(1.7 * d, 1),
                           round(1.9 * d, 1), "SMP-FAN-%d" % d) for d in (200, 225, 280, 1120)])
    for path, text in ((MACHINE_SCRIPT, machine_text), (PRICE_SCRIPT, price_text)):
        with open(os.path.join(root, path), "w", encoding="ascii") as out:
            out.write(text)


def main():
    catalogue = {
        "note": "Sample fan catalogue of our own for both fan libraries, made up for this program: "
                "not any maker's published data. Written by scripts/make-fan-catalogue.py.",
        "sample": True,
        "schema": 1,
        "families": FAMILIES,
        "sound": SOUND,
        "series": [{k: s[k] for k in ("code", "family", "classes")} for s in SERIES],
        "fans": record_fans() + articles(),
    }
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    with open(os.path.join(root, "data", "database", "comefri.json"), "w", encoding="ascii") as out:
        json.dump(catalogue, out, indent=1)
        out.write("\n")
    write_scripts(root, catalogue["fans"])


if __name__ == "__main__":
    main()
