#pragma once

#include <QString>
#include <QStringView>

class CBaseSect;

// Evaluates the catalogue's formula texts: numbers, the operators + - * / ^ < > & | # =,
// parentheses and the functions of the language, some of which look at the neighbours of the
// section the parser works for (its owner). Variables are replaced by the section before a text
// gets here. Evaluation never stops on bad input: what cannot be read counts as 0 and the error
// position says where reading stopped.
class CFormulaParser
{
public:
    CFormulaParser() = default;
    virtual ~CFormulaParser() = default;

    // The value of the text. errorPosition is the 1-based place where reading stopped, 0 when
    // the whole text was read; message carries the warnings of the evaluation. The value is
    // returned also when there is an error.
    double Calculation(const QString& formula, int& errorPosition, QString& message);

    CBaseSect* GetOwner() const { return m_pOwner; }
    void SetOwner(CBaseSect* owner) { m_pOwner = owner; }
    // the text column read by the last PRTABLE
    const QString& GetLastText() const { return m_strLastText; }

private:
    friend class FormulaEvaluation;

    double Evaluate(QStringView formula, int& errorPosition, QString& message);

    CBaseSect* m_pOwner = nullptr;
    QString m_strMessage;   // warning of the last evaluation
    QString m_strLastText;
    int m_nDepth = 0;       // nesting of the evaluation this parser serves
};

// The offer's own parser, for formulas that no section's parser is at hand for.
extern CFormulaParser g_FormulaParser;
