#!/usr/bin/env python3
"""Writes the separate fan motors that the fan sections choose from, with their slide rails and
prices: data/sql/macchine/0055-fan-motor-catalogue.sql (MOTORI, SLITTE) and
data/sql/prezzi/0055-fan-motor-prices.sql (the motors', inverters' and rails' PREZZI rows).

Sample data of our own, made up for trying the program out and for its tests: not any maker's
published data. Three makers, one per efficiency class (DITTA 1 IE1, 4 IE2, 5 IE3), each with 2-,
4-, 6- and 8-pole single-speed motors of the IEC ratings from 0.25 kW up to the largest motor a
fan of the fan catalogue takes (90 kW). Efficiencies follow the IEC 60034-30-1 lines of the fan
engine (src/platform/fanlib/FanMotor.cpp); the rest follows the simple rules below. Once the
scripts have shipped, changes go into further scripts (see data/README.md).
"""
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
CATALOGUE_SCRIPT = ROOT / "data" / "sql" / "macchine" / "0055-fan-motor-catalogue.sql"
PRICE_SCRIPT = ROOT / "data" / "sql" / "prezzi" / "0055-fan-motor-prices.sql"

RATINGS_KW = [0.25, 0.37, 0.55, 0.75, 1.1, 1.5, 2.2, 3, 4, 5.5, 7.5, 11, 15, 18.5, 22, 30, 37, 45, 55, 75, 90]
# maker code (DITTA) -> efficiency class
MAKERS = {1: "IE1", 4: "IE2", 5: "IE3"}
# poles -> rated speed at 50 Hz (rpm), pole type of the fan form's list
POLES = {2: (2900, 0), 4: (1450, 1), 6: (960, 2), 8: (720, 6)}
VOLTAGE = 400.0

# IEC 60034-30-1 lines (A, B, C, D of A l^3 + B l^2 + C l + D, l = lg P): 0.75-200 kW, 0.12-0.55 kW
EFFICIENCY_LINES = {
    ("IE1", 2): ((0.5234, -5.0499, 17.418, 74.3171), (9.6534, 2.2112, 27.7618, 76.2269)),
    ("IE1", 4): ((0.5234, -5.0499, 17.418, 74.3171), (16.293, 12.0406, 25.6513, 76.1338)),
    ("IE1", 6): ((0.0924, -3.6381, 17.3521, 72.2191), (-45.3082, -85.7868, -7.3688, 68.8794)),
    ("IE1", 8): ((2.4401, -13.7871, 30.6431, 65.2414), (6.8276, 9.607, 41.4153, 66.32)),
    ("IE2", 2): ((0.2972, -3.3454, 13.0651, 79.077), (22.4864, 27.7603, 37.8091, 82.458)),
    ("IE2", 4): ((0.0278, -1.9247, 10.4395, 80.9761), (17.2751, 23.978, 35.5822, 84.9935)),
    ("IE2", 6): ((0.0148, -2.4978, 13.247, 77.5603), (-15.9218, -30.258, 16.6861, 79.1838)),
    ("IE2", 8): ((2.1311, -12.029, 26.719, 69.735), (6.4855, 9.4748, 36.852, 70.762)),
    ("IE3", 2): ((0.3569, -3.3076, 11.6108, 82.2503), (6.8532, 6.2006, 25.1317, 84.0392)),
    ("IE3", 4): ((0.0773, -1.8951, 9.2984, 83.7025), (7.6356, 4.8236, 21.0903, 86.0998)),
    ("IE3", 6): ((0.1252, -2.613, 11.9963, 80.4769), (-17.361, -44.538, -3.0554, 79.1318)),
    ("IE3", 8): ((0.7189, -5.1678, 15.705, 77.074), (-0.5896, -25.526, 4.2884, 75.831)),
}

# IEC frame of a 4-pole motor by rating: a motor's frame follows its torque, so a motor of p
# poles takes the frame of the 4-pole rating nearest above P p / 4
FRAMES_4_POLE = [(0.25, "71A", 71, 14), (0.37, "71B", 71, 14), (0.55, "80A", 80, 19), (0.75, "80B", 80, 19),
                 (1.1, "90S", 90, 24), (1.5, "90L", 90, 24), (2.2, "100LA", 100, 28), (3, "100LB", 100, 28),
                 (4, "112M", 112, 28), (5.5, "132S", 132, 38), (7.5, "132M", 132, 38), (11, "160M", 160, 42),
                 (15, "160L", 160, 42), (18.5, "180M", 180, 48), (22, "180L", 180, 48), (30, "200L", 200, 55),
                 (37, "225S", 225, 60), (45, "225M", 225, 60), (55, "250M", 250, 65), (75, "280S", 280, 75),
                 (90, "280M", 280, 75), (110, "315S", 315, 80), (132, "315M", 315, 80), (200, "315L", 315, 80),
                 (250, "355M", 355, 95), (360, "355L", 355, 95)]
# slide rails by the largest shaft height they carry: key, base width mm, height mm, weight kg
RAILS = [(90, 1, 315, 40, 2.4), (112, 2, 400, 45, 3.6), (132, 3, 500, 50, 5.6), (180, 4, 630, 60, 9.8),
         (225, 5, 800, 70, 16.5), (280, 6, 1000, 85, 27.0), (355, 7, 1250, 100, 42.0)]
CLASS_PRICE = {"IE1": 1.0, "IE2": 1.12, "IE3": 1.3}
POLE_PRICE = {2: 1.0, 4: 1.0, 6: 1.15, 8: 1.3}
CLASS_WEIGHT = {"IE1": 1.0, "IE2": 1.05, "IE3": 1.1}


def efficiency_percent(cls, poles, kw):
    large, small = EFFICIENCY_LINES[(cls, poles)]

    def cubic(c, p):
        x = math.log10(p)
        return ((c[0] * x + c[1]) * x + c[2]) * x + c[3]

    if kw <= 0.55:
        return cubic(small, kw)
    if kw >= 0.75:
        return cubic(large, kw)
    share = (kw - 0.55) / 0.2
    return (1 - share) * cubic(small, 0.55) + share * cubic(large, 0.75)


def frame(kw, poles):
    torque_kw = kw * poles / 4
    return next(f for f in FRAMES_4_POLE if f[0] >= torque_kw - 1e-9)


def power_factor(kw, poles):
    # small and slow motors draw more magnetising current
    return round(0.87 - 0.02 * (poles - 2) - 0.06 * max(0.0, -math.log10(kw)), 2)


def number(x):
    text = "%.4f" % x
    return text.rstrip("0").rstrip(".") if "." in text else text


def rating_code(kw):
    return number(kw)


def motor_rows():
    rows, key = [], 0
    for maker, cls in MAKERS.items():
        for poles, (speed, pole_type) in POLES.items():
            for kw in RATINGS_KW:
                key += 1
                _, frame_name, shaft_height, shaft_diameter = frame(kw, poles)
                rail = next(r for r in RAILS if r[0] >= shaft_height)
                eff = round(efficiency_percent(cls, poles, kw), 1)
                cos_phi = power_factor(kw, poles)
                current = round(kw * 1000 / (math.sqrt(3) * VOLTAGE * eff / 100 * cos_phi), 2)
                weight = round(10.5 * (kw * poles / 4) ** 0.85 * CLASS_WEIGHT[cls], 1)
                rows.append({
                    "IDMOTORE": key, "DESCRIZIONE": "M%s-%d %s (sample)" % (frame_name, poles, cls), "KW": kw,
                    "POLI": str(poles), "KW2": 0.0, "GIRI": speed, "GIRIMAX": round(speed * 1.2), "DITTA": maker,
                    "CODICEPREZZO": "MOT%s-%dP-%s" % (cls, poles, rating_code(kw)), "TIPOPOLI": pole_type,
                    "PESO": weight, "IDSLITTA": rail[1], "CORRENTE": current,
                    "CORRENTE230": round(current * VOLTAGE / 230, 2), "GRANDEZZA": frame_name, "PROTEZIONE": 55,
                    "COSFI": cos_phi, "ALBERO": shaft_diameter, "ALTEZZAASSE": shaft_height, "CLASSE": cls,
                    "CODICEINVERTER": "INV-%s" % rating_code(kw), "FORMA": "B3", "RENDIMENTO": eff, "FATTORE2": 0.0,
                    "PRICE": round((60 + 95 * kw ** 0.8) * CLASS_PRICE[cls] * POLE_PRICE[poles], 2)})
    return rows


MOTOR_COLUMNS = [
    ("IDMOTORE", "AUTONUMBER", "key"),
    ("DESCRIZIONE", "VARCHAR(50)", "designation"),
    ("KW", "DOUBLE PRECISION", "rated power, kW"),
    ("POLI", "VARCHAR(10)", "poles; a two-speed motor writes \"4/8\""),
    ("KW2", "DOUBLE PRECISION", "power of the second speed, kW; 0 for a single-speed motor"),
    ("GIRI", "INTEGER", "rated speed, rpm"),
    ("GIRIMAX", "INTEGER", "speed at 60 Hz on an inverter, rpm"),
    ("DITTA", "INTEGER", "maker: 1 IE1, 4 IE2, 5 IE3"),
    ("CODICEPREZZO", "VARCHAR(25)", "price code of the motor"),
    ("TIPOPOLI", "INTEGER", "pole type: 0 two poles, 1 four, 2 six, 6 eight"),
    ("PESO", "DOUBLE PRECISION", "weight, kg"),
    ("IDSLITTA", "INTEGER", "slide rails (SLITTE)"),
    ("CORRENTE", "DOUBLE PRECISION", "rated current at 400 V, A"),
    ("CORRENTE230", "DOUBLE PRECISION", "rated current at 230 V, A"),
    ("GRANDEZZA", "VARCHAR(9)", "IEC frame"),
    ("PROTEZIONE", "INTEGER", "IP protection"),
    ("COSFI", "DOUBLE PRECISION", "power factor"),
    ("ALBERO", "DOUBLE PRECISION", "shaft diameter, mm"),
    ("ALTEZZAASSE", "SMALLINT", "shaft height, mm"),
    ("CLASSE", "VARCHAR(50)", "efficiency class"),
    ("CODICEINVERTER", "VARCHAR(50)", "price code of the inverter that drives it"),
    ("FORMA", "VARCHAR(50)", "mounting"),
    ("RENDIMENTO", "DOUBLE PRECISION", "efficiency at rated power, %"),
    ("FATTORE2", "DOUBLE PRECISION", "factor on the fan's input power, %; 0 none"),
]


def sql(value):
    if isinstance(value, str):
        return "'%s'" % value.replace("'", "''")
    if isinstance(value, float):
        return number(value)
    return str(value)


def write_catalogue(rows):
    lines = [
        "-- Separate fan motors with their slide rails, written by scripts/make-motor-catalogue.py.",
        "-- Sample data of our own, not any maker's published data.",
        "",
        "-- Slide rails under a motor: base width and height in mm, weight in kg.",
        "CREATE TABLE SLITTE (IDSLITTA INTEGER PRIMARY KEY, BASE INTEGER, ALTEZZA INTEGER, "
        "CODICEPREZZO VARCHAR(15), PESO DOUBLE PRECISION);",
        "-- Motors, read by position; the columns in order:",
    ]
    lines += ["--   %d %s: %s" % (i + 1, name, what) for i, (name, _, what) in enumerate(MOTOR_COLUMNS)]
    lines.append("CREATE TABLE MOTORI (%s);" % ", ".join("%s %s" % (name, kind) for name, kind, _ in MOTOR_COLUMNS))
    lines.append("CREATE INDEX MOTORIDITTA ON MOTORI (DITTA, POLI, KW);")
    lines.append("")
    lines.append("INSERT INTO SLITTE (IDSLITTA, BASE, ALTEZZA, CODICEPREZZO, PESO) VALUES")
    lines.append(",\n".join("    (%d, %d, %d, 'SLITTA%d', %s)" % (key, base, height, key, number(weight))
                            for _, key, base, height, weight in RAILS) + ";")
    lines.append("")
    names = [name for name, _, _ in MOTOR_COLUMNS]
    lines.append("INSERT INTO MOTORI (%s) VALUES" % ", ".join(names))
    lines.append(",\n".join("    (%s)" % ", ".join(sql(row[name]) for name in names) for row in rows) + ";")
    CATALOGUE_SCRIPT.write_text("\n".join(lines) + "\n")


def write_prices(rows):
    values = []
    for row in rows:
        values.append((row["CODICEPREZZO"], row["PRICE"],
                       "Motor %s-%s %s %s kW (sample)" % (row["GRANDEZZA"], row["POLI"], row["CLASSE"], number(row["KW"]))))
    for kw in RATINGS_KW:
        values.append(("INV-%s" % rating_code(kw), round(150 + 42 * kw, 2), "Inverter %s kW (sample)" % number(kw)))
    for _, key, base, _, _ in RAILS:
        values.append(("SLITTA%d" % key, round(18 + 0.06 * base, 2), "Slide rails %d mm (sample)" % base))
    lines = [
        "-- Prices of the separate fan motors, their inverters and slide rails, written by",
        "-- scripts/make-motor-catalogue.py. Sample prices of our own (EUR), not any maker's.",
        "",
        "INSERT INTO PREZZI (CODINTERNO, CODARTICOLO, PREZZO, UNITA, VALOREA, VALOREB, VALOREC, DESCRIZIONE, IDDESCRDB) VALUES",
        ",\n".join("    (%s, %s, %s, 'NR', 0.0, 0.0, 0.0, %s, NULL)" % (sql(code), sql("SMP-" + code), number(price), sql(text))
                   for code, price, text in values) + ";",
    ]
    PRICE_SCRIPT.write_text("\n".join(lines) + "\n")


def main():
    rows = motor_rows()
    write_catalogue(rows)
    write_prices(rows)


if __name__ == "__main__":
    main()
