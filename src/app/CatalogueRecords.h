#pragma once

#include "platform/values/Currency.h"

#include <QString>
#include <array>

class CRowset;

// The bound records of the catalogue caches (CZEFApp): each copies the current row of its cache
// by column position (the comments give the column). NULL reads as 0 or an empty text; a reader
// that must tell NULL apart asks its cache's Fields(). The accessories record is in
// CAccessoriADOAccessor.h.

// "PERDITE DI CARICO": pressure drops of a catalogue row
struct CPerditeADOAccessor
{
    void Bind(const CRowset& row);

    qint32 IDSEZIONE = 0;      // 1
    std::array<double, 6> P{}; // 2 to 7: Pa at 1.5, 1.9, 2.3, 2.7, 3.1 and 3.5 m/s
};

// PREZZI: one article, sought by its internal code
struct CPrezziAccessor
{
    void Bind(const CRowset& row);

    QString CODINTERNO;     // 2
    QString CODARTICOLO;    // 3
    Currency PREZZO;        // 4
    double VALOREA = 0.0;   // 6
    double VALOREB = 0.0;   // 7
    double VALOREC = 0.0;   // 8
    QString DESCRIZIONE;    // 9
    qint64 IDDESCRDB = 0;   // 10: text number of the description
};

// LAMIERATI: one sheet-metal piece of a section type
struct CLamieratiAccessor
{
    void Bind(const CRowset& row);

    qint32 IDSEZIONE = 0;       // 2
    qint32 TIPO = 0;            // 3
    QString DESCRIZIONE;        // 4
    qint32 IDMACCHINA = 0;      // 5
    // dimension formulas 1 to 19: columns 6 to 20, then 27 to 30
    std::array<QString, 19> F;
    // 21: the material, a formula the sections evaluate (so it is kept as text)
    QString MATERIALE;
    double SPESSORE = 0.0;      // 22
    QString CODPREZZO;          // 23
    qint32 NUMERO1 = 0;         // 24
    QString CODICE2;            // 25
    QString CONDIZIONE;         // 26
    qint32 ORDER = 0;           // 31
    double VAL1 = 0.0;          // 32
    double VAL2 = 0.0;          // 33
    double VAL3 = 0.0;          // 34
};

// ATTENUAZIONI_SEZ: sound attenuation of a section per octave band
struct CAttenuazioneADOAccessor
{
    void Bind(const CRowset& row);

    double IDATT = 0.0;             // 1
    double IDSEZIONE = 0.0;         // 2
    std::array<double, 8> bands{};  // 3 to 10: dB at 63 Hz to 8 kHz
    double VALORE11 = 0.0;          // 11
    QString DESCR;                  // 12
};

// FILEDWG: where a drawing block is kept
struct CFileDwgADOAccessor
{
    void Bind(const CRowset& row);

    QString NOMEBLOCCO;   // 2: block name
    QString FILEDISEGNO;  // 3: block drawing file
    QString LAYER;        // 4
};

// "INFO DIVISIONI PANNELLI": a frame-profile rule of a section type
struct CInfoOmegaADOAccessor
{
    void Bind(const CRowset& row);

    double IDSEZIONE = 0.0;    // 2
    double FACCIA = 0.0;       // 3: face code
    QString POSIZIONE;         // 4
    QString CONDIZIONE;        // 5
    double ORIZZONTALE = 0.0;  // 7
    QString LUNGHEZZA;         // 8
    QString ALTEZZA;           // 9
    qint32 DIVISIONE = 0;      // 10
    QString POSPARETE;         // 11
};

// INFOFILTRI joined with "TELAI PER FILTRI": a filter cell with its frame
struct CFiltriADOAccessor
{
    void Bind(const CRowset& row);

    qint32 IDFILTRO = 0;            // 1
    qint32 TIPO = 0;                // 2
    qint32 EFFICIENZA = 0;          // 3
    qint32 DIMB = 0;                // 4: cell width, mm
    qint32 DIMA = 0;                // 5: cell height, mm
    qint32 DIMC = 0;                // 6: depth, mm
    qint32 IDDIMTELAIO = 0;         // 7: the frame, 0 none
    qint32 PORTATA = 0;             // 8: nominal air flow of one cell, m3/h
    double PESO = 0.0;              // 9
    QString CODPREZZO;              // 10
    QString CODARTICOLO;            // 12
    QString DESCRIZIONE;            // 13
    qint32 CLASSE = 0;              // 14
    double COEFFPERDITA = 0.0;      // 15: clean pressure-drop coefficient
    double ESPPERDITA = 0.0;        // 16: pressure-drop exponent
    qint32 SUBRANGE = 0;            // 17: catalogue subrange, 0 none
    qint32 DIMBTEL = 0;             // 19: the frame's B dimension
    qint32 DIMATEL = 0;             // 20: the frame's A dimension
    qint32 DIMCTEL = 0;             // 21: the frame's depth
    QString CODPREZZOTELAIO;        // 23
    double PESOTELAIO = 0.0;        // 24
    QString CODARTICOLOTELAIO;      // 25
};

// "TELAI PER FILTRI": a filter frame
struct CTelaiADOAccessor
{
    void Bind(const CRowset& row);

    qint32 IDTELAIO = 0;        // 1
    qint32 DIMBTEL = 0;         // 2
    qint32 DIMATEL = 0;         // 3
    qint32 DIMCTEL = 0;         // 4
    QString DESCRTELAIO;        // 5
    QString CODPREZZOTELAIO;    // 6
    double PESOTELAIO = 0.0;    // 7
    QString CODARTICOLOTELAIO;  // 8
    qint32 NUMEROTELAIO = 0;    // 9
};

// COEFF_RECUPERATORE_STATICO: a plate-recuperator coefficient for a plate width and model range
struct CCoeffStaticoADOAccessor
{
    void Bind(const CRowset& row);

    qint32 LARGHEZZA = 0;      // 2
    qint32 IDMACCHINA_DA = 0;  // 3
    qint32 IDMACCHINA_A = 0;   // 4
    double COEFF = 0.0;        // 5
    qint32 IDDESCR = 0;        // 6
};

// CAPITOLATO: a paragraph document of a section type for the Word specification, or one
// placeholder rule of it
struct CWordCapitolatoAccessor
{
    void Bind(const CRowset& row);

    qint32 IDCAPITOLATO = 0;   // 1
    QString DOCUMENTO;         // 2: file name of the paragraph document
    qint32 IDSEZIONE = 0;      // 3: section type; 0 opens and 1000 closes a unit
    qint32 ORDINE = 0;         // 4
    qint32 REGOLA = 0;         // 5: placeholder rule
    qint32 SEGNAPOSTO = 0;     // 6: placeholder number n of "[n]"
    qint32 IDACCESSORIO = 0;   // 7: accessory kind that gives the text
    qint32 VALORENESSUNO = 0;  // 8: the accessory value that means "none"
};
