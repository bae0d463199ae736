#pragma once

#include <QString>
#include <QStringList>

// The unit templates that a new templates database starts with: a few typical units of our own
// sample data, under one template offer, each with its picture. They are made the way a user
// makes a template (a new unit, its sections, "save unit as template"), so they load as any
// other template does.
namespace SampleTemplates {

// The template offer's customer, which the template tree and the open-template list show, in
// the interface language.
QString OfferName();

// Saves the sample templates, named in the interface language, into the templates database and writes their pictures into the
// templates folder. Needs the started program (catalogue, section types, drawings folder) with
// the templates database open. False after showing why when one cannot be saved.
bool Add();

// The units' references in the interface language, as Add names them, in the order it saves them.
QStringList References();

} // namespace SampleTemplates
