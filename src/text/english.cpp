// The English block of the text table (language base 16).
// Entries sit at their text number k; an ampersand marks the access key.

#include "textblocks.h"

namespace tq::textblocks {

namespace {

const TextEntry texts[] = {
    {0, u"&OK"},
    {1, u"&EXIT"},
    {2, u"&Start"},
    {3, u"Re&start"},
    {4, u"&Close"},
    {5, u"&Next"},
    {6, u"S&olution"},
    {7, u"&First"},
    {8, u"&Previous"},
    {9, u"Ne&xt"},
    {10, u"&Last"},
    {11, u"E&valuation"},
    {12, u"Ne&w"},
    {13, u"Fin&d first"},
    {14, u"F&ind next"},
    {15, u"Del&ete"},
    {16, u"C&ancel"},
    // Database files that are missing, foreign, empty or read-only.
    {17, u"The question database file is missing or cannot be read."},
    {18, u"This file is not a question database of Tetraquiz English."},
    {19, u"There are no items to practise in this selection."},
    {20, u"The question database holds no items."},
    {21, u"The failed items cannot be saved: the database file cannot be written. The test goes on."},
    {22, u"The database file cannot be written."},
    {25, u"&Help"},
    {26, u"Tas&ks"},
    {27, u"Settin&gs"},
    {28, u"&Working language..."},
    {29, u"&How to..."},
    {30, u"&About..."},
    {31, u"&Practice"},
    {32, u"&Test"},
    {33, u"&Database"},
    {34, u"&Parameters..."},
    {35, u"&Number of sentences..."},
    {36, u"&Delay..."},
    {37, u"&Level..."},
    {38, u"&Starting point..."},
    {39, u"&Options"},
    {40, u"&Fonts..."},
    {41, u"Topi&cs"},
    {42, u"&Verbs"},
    {43, u"Use o&f tenses"},
    {44, u"Au&xiliaries"},
    {45, u"Fa&ctitive structures"},
    {46, u"&Modals"},
    {47, u"Infinitive/&Gerund/Participle"},
    {48, u"P&hrasal verbs"},
    {49, u"Vocabular&y"},
    {50, u"&Nouns"},
    {51, u"&Adjectives"},
    {52, u"A&dverbials"},
    {53, u"&Quantity"},
    {54, u"Lin&king words"},
    {55, u"Pr&onouns"},
    {56, u"Pr&epositions"},
    {57, u"Nega&tion"},
    {58, u"&Word order"},
    {59, u"&Idioms"},
    {60, u"Tasks:"},
    {61, u"Level:"},
    {62, u"Topic:"},
    {63, u"Solution:"},
    {64, u"If cla&uses"},
    {65, u"Tetraquiz English"},
    {66, u"Failed items"},
    {67, u"Your guess was:"},
    {68, u"Record:"},
    {74, u"If you want to change the order of the sentences, click here and wait."},
    {75, u"The order of the sentences has been changed."},
    {76, u"If you want to see the record number, click here."},
    {77, u"This is the last record."},
    {78, u"This is the first record."},
    {79, u"This record doesn't exist. Press \"Enter\" or click the \"Next\" button again."},
    {80, u"You have reached the last record. Unless you change the settings (Settings: Level/Topic), change the task (Tasks: Test) or close the task (Close), this exercise is going to restart."},
    {81, u"The record number is:"},
    {82, u"No match. Choose other topic."},
    {83, u"If you want to see the items you failed to answer correctly, click here."},
    {84, u"You have reached the last item."},
    {85, u"No such word/number."},
    {86, u"Search: (You can search for the following fields: sorszam, a, b, c, d, felelet1, felelet2; the search string -- unless it is a number -- must be put between quotation marks.)"},
    {87, u"Author:"},
    {88, u"If you want to get some additional information about the software, click here:"},
    {89, u"About"},
    {90, u"Re&lative clauses"},
    {91, u"Pa&ssive voice"},
    {92, u"Rep&orted speech"},
    {93, u"Compa&rative structures"},
    // A database file that is damaged or locked by another program; an error no step expected.
    {205, u"The database file is damaged. Tetraquiz English neither practises on it nor changes it: replace it with a sound copy."},
    {206, u"The database file is in use by another program. Try again when that program has finished with it."},
    {207, u"An unexpected error stopped this step. The program goes on."},
};

} // namespace

TextBlock englishBlock()
{
    return {std::begin(texts), std::end(texts)};
}

} // namespace tq::textblocks
