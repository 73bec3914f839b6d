/*
 * Holds the currency codes and descriptions as two static tables of UTF-16 literals, kLeading and
 * kAlphabetical, and builds process-wide lists from them on first use. GetList merges both tables
 * through AddCurrency, which keys on the code with letter case ignored. The leading codes
 * therefore keep their front places, and their later alphabetical rows only rewrite the
 * description. BoxEntries appends both tables without merging, so a code from kLeading appears in
 * the box twice. GetDescription searches the merged list.
 */
#include "support/currencylist.h"

#include <QStringList>

namespace {

// Both fields point to string literals with static storage. They are turned into QString only when
// a list is built, so the tables need no constructors.
struct TCurrencyRow {
    const char16_t* code;
    const char16_t* description;
};

// The most used codes lead the box; they are listed again at their
// alphabetical places below, which leaves them where they are.
constexpr TCurrencyRow kLeading[] = {
    {u"USD", u"United States Dollar"},
    {u"GBP", u"United Kingdom Pound"},
    {u"EUR", u"Euro Member Countries"},
    {u"AUD", u"Australia Dollar"},
    {u"CAD", u"Canada Dollar"},
    {u"NZD", u"New Zealand Dollar"},
    {u"BRL", u"Brazil Real"},
};

// Sorted by code. Each code of kLeading is repeated here at its alphabetical place; that repeat is
// what BoxEntries shows the second time.
constexpr TCurrencyRow kAlphabetical[] = {
    {u"AED", u"United Arab Emirates Dirham"},
    {u"AFN", u"Afghanistan Afghani"},
    {u"ALL", u"Albania Lek"},
    {u"AMD", u"Armenia Dram"},
    {u"ANG", u"Netherlands Antilles Guilder"},
    {u"AOA", u"Angola Kwanza"},
    {u"ARS", u"Argentina Peso"},
    {u"AUD", u"Australia Dollar"},
    {u"AWG", u"Aruba Guilder"},
    {u"AZN", u"Azerbaijan New Manat"},
    {u"BAM", u"Bosnia and Herzegovina Convertible Marka"},
    {u"BBD", u"Barbados Dollar"},
    {u"BDT", u"Bangladesh Taka"},
    {u"BGN", u"Bulgaria Lev"},
    {u"BHD", u"Bahrain Dinar"},
    {u"BIF", u"Burundi Franc"},
    {u"BMD", u"Bermuda Dollar"},
    {u"BND", u"Brunei Darussalam Dollar"},
    {u"BOB", u"Bolivia Boliviano"},
    {u"BRL", u"Brazil Real"},
    {u"BSD", u"Bahamas Dollar"},
    {u"BTN", u"Bhutan Ngultrum"},
    {u"BWP", u"Botswana Pula"},
    {u"BYR", u"Belarus Ruble"},
    {u"BZD", u"Belize Dollar"},
    {u"CAD", u"Canada Dollar"},
    {u"CDF", u"Congo/Kinshasa Franc"},
    {u"CHF", u"Switzerland Franc"},
    {u"CLP", u"Chile Peso"},
    {u"CNY", u"China Yuan Renminbi"},
    {u"COP", u"Colombia Peso"},
    {u"CRC", u"Costa Rica Colon"},
    {u"CUC", u"Cuba Convertible Peso"},
    {u"CUP", u"Cuba Peso"},
    {u"CVE", u"Cape Verde Escudo"},
    {u"CZK", u"Czech Republic Koruna"},
    {u"DJF", u"Djibouti Franc"},
    {u"DKK", u"Denmark Krone"},
    {u"DOP", u"Dominican Republic Peso"},
    {u"DZD", u"Algeria Dinar"},
    {u"EGP", u"Egypt Pound"},
    {u"ERN", u"Eritrea Nakfa"},
    {u"ETB", u"Ethiopia Birr"},
    {u"EUR", u"Euro Member Countries"},
    {u"FJD", u"Fiji Dollar"},
    {u"FKP", u"Falkland Islands (Malvinas) Pound"},
    {u"GBP", u"United Kingdom Pound"},
    {u"GEL", u"Georgia Lari"},
    {u"GGP", u"Guernsey Pound"},
    {u"GHS", u"Ghana Cedi"},
    {u"GIP", u"Gibraltar Pound"},
    {u"GMD", u"Gambia Dalasi"},
    {u"GNF", u"Guinea Franc"},
    {u"GTQ", u"Guatemala Quetzal"},
    {u"GYD", u"Guyana Dollar"},
    {u"HKD", u"Hong Kong Dollar"},
    {u"HNL", u"Honduras Lempira"},
    {u"HRK", u"Croatia Kuna"},
    {u"HTG", u"Haiti Gourde"},
    {u"HUF", u"Hungary Forint"},
    {u"IDR", u"Indonesia Rupiah"},
    {u"ILS", u"Israel Shekel"},
    {u"IMP", u"Isle of Man Pound"},
    {u"INR", u"India Rupee"},
    {u"IQD", u"Iraq Dinar"},
    {u"IRR", u"Iran Rial"},
    {u"ISK", u"Iceland Krona"},
    {u"JEP", u"Jersey Pound"},
    {u"JMD", u"Jamaica Dollar"},
    {u"JOD", u"Jordan Dinar"},
    {u"JPY", u"Japan Yen"},
    {u"KES", u"Kenya Shilling"},
    {u"KGS", u"Kyrgyzstan Som"},
    {u"KHR", u"Cambodia Riel"},
    {u"KMF", u"Comoros Franc"},
    {u"KPW", u"Korea (North) Won"},
    {u"KRW", u"Korea (South) Won"},
    {u"KWD", u"Kuwait Dinar"},
    {u"KYD", u"Cayman Islands Dollar"},
    {u"KZT", u"Kazakhstan Tenge"},
    {u"LAK", u"Laos Kip"},
    {u"LBP", u"Lebanon Pound"},
    {u"LKR", u"Sri Lanka Rupee"},
    {u"LRD", u"Liberia Dollar"},
    {u"LSL", u"Lesotho Loti"},
    {u"LTL", u"Lithuania Litas"},
    {u"LVL", u"Latvia Lat"},
    {u"LYD", u"Libya Dinar"},
    {u"MAD", u"Morocco Dirham"},
    {u"MDL", u"Moldova Leu"},
    {u"MGA", u"Madagascar Ariary"},
    {u"MKD", u"Macedonia Denar"},
    {u"MMK", u"Myanmar (Burma) Kyat"},
    {u"MNT", u"Mongolia Tughrik"},
    {u"MOP", u"Macau Pataca"},
    {u"MRO", u"Mauritania Ouguiya"},
    {u"MUR", u"Mauritius Rupee"},
    {u"MVR", u"Maldives (Maldive Islands) Rufiyaa"},
    {u"MWK", u"Malawi Kwacha"},
    {u"MXN", u"Mexico Peso"},
    {u"MXP", u"Mexico Peso (old)"},
    {u"MYR", u"Malaysia Ringgit"},
    {u"MZN", u"Mozambique Metical"},
    {u"NAD", u"Namibia Dollar"},
    {u"NGN", u"Nigeria Naira"},
    {u"NIO", u"Nicaragua Cordoba"},
    {u"NOK", u"Norway Krone"},
    {u"NPR", u"Nepal Rupee"},
    {u"NZD", u"New Zealand Dollar"},
    {u"OMR", u"Oman Rial"},
    {u"PAB", u"Panama Balboa"},
    {u"PEN", u"Peru Nuevo Sol"},
    {u"PGK", u"Papua New Guinea Kina"},
    {u"PHP", u"Philippines Peso"},
    {u"PKR", u"Pakistan Rupee"},
    {u"PLN", u"Poland Zloty"},
    {u"PLZ", u"Poland Zloty (old)"},
    {u"PYG", u"Paraguay Guarani"},
    {u"QAR", u"Qatar Riyal"},
    {u"RON", u"Romania New Leu"},
    {u"RSD", u"Serbia Dinar"},
    {u"RUB", u"Russia Ruble"},
    {u"RWF", u"Rwanda Franc"},
    {u"SAR", u"Saudi Arabia Riyal"},
    {u"SBD", u"Solomon Islands Dollar"},
    {u"SCR", u"Seychelles Rupee"},
    {u"SDG", u"Sudan Pound"},
    {u"SEK", u"Sweden Krona"},
    {u"SGD", u"Singapore Dollar"},
    {u"SHP", u"Saint Helena Pound"},
    {u"SLL", u"Sierra Leone Leone"},
    {u"SOS", u"Somalia Shilling"},
    {u"SPL", u"Seborga Luigino"},
    {u"SRD", u"Suriname Dollar"},
    {u"STD", u"S\u00e3o Tom\u00e9 and Pr\u00edncipe Dobra"},
    {u"SVC", u"El Salvador Colon"},
    {u"SYP", u"Syria Pound"},
    {u"SZL", u"Swaziland Lilangeni"},
    {u"THB", u"Thailand Baht"},
    {u"TJS", u"Tajikistan Somoni"},
    {u"TMT", u"Turkmenistan Manat"},
    {u"TND", u"Tunisia Dinar"},
    {u"TOP", u"Tonga Pa'anga"},
    {u"TRY", u"Turkey Lira"},
    {u"TTD", u"Trinidad and Tobago Dollar"},
    {u"TVD", u"Tuvalu Dollar"},
    {u"TWD", u"Taiwan New Dollar"},
    {u"TZS", u"Tanzania Shilling"},
    {u"UAH", u"Ukraine Hryvnia"},
    {u"UGX", u"Uganda Shilling"},
    {u"USD", u"United States Dollar"},
    {u"UYU", u"Uruguay Peso"},
    {u"UZS", u"Uzbekistan Som"},
    {u"VEF", u"Venezuela Bolivar"},
    {u"VND", u"Viet Nam Dong"},
    {u"VUV", u"Vanuatu Vatu"},
    {u"WST", u"Samoa Tala"},
    {u"XAF", u"Communaut\u00e9 Financi\u00e8re Africaine (BEAC) CFA Franc\u00a0BEAC"},
    {u"XCD", u"East Caribbean Dollar"},
    {u"XDR", u"International Monetary Fund (IMF) Special Drawing Rights"},
    {u"XOF", u"Communaut\u00e9 Financi\u00e8re Africaine (BCEAO) Franc"},
    {u"XPF", u"Comptoirs Fran\u00e7ais du Pacifique (CFP) Franc"},
    {u"YER", u"Yemen Rial"},
    {u"ZAR", u"South Africa Rand"},
    {u"ZMK", u"Zambia Kwacha"},
    {u"ZWD", u"Zimbabwe Dollar"},
};

QString text(const char16_t* s)
{
    return QString::fromUtf16(s);
}

}  // namespace

// A function-local static, built once on the first call and returned by reference afterwards.
const QList<TCurrencyList::TEntry>& TCurrencyList::GetList()
{
    static const QList<TEntry> list = [] {
        QList<TEntry> l;
        // Built as USD, GBP, EUR, AUD, CAD, NZD, BRL, then AED and the rest in order. When AUD
        // comes up in kAlphabetical, it matches the entry at index 3 and only its description is
        // replaced. The result holds each code once.
        InitCurrencyList(l);
        return l;
    }();
    return list;
}

void TCurrencyList::InitCurrencyList(QList<TEntry>& list)
{
    for (const TCurrencyRow& row : kLeading)
        AddCurrency(list, text(row.code), text(row.description));
    for (const TCurrencyRow& row : kAlphabetical)
        AddCurrency(list, text(row.code), text(row.description));
}

// Each call scans the whole list, so building the list costs time that grows with the square of
// the row count. This happens only once, inside GetList.
void TCurrencyList::AddCurrency(QList<TEntry>& list, const QString& Currency, const QString& Description)
{
    for (TEntry& entry : list) {
        // A case-insensitive match, so "usd" and "USD" are the same entry. The entry keeps its
        // position and takes the newer description.
        if (entry.first.compare(Currency, Qt::CaseInsensitive) == 0) {
            entry.second = Description;
            return;
        }
    }
    list.append({Currency, Description});
}

QString TCurrencyList::GetDescription(const QString& Currency)
{
    // Returns early for an empty code, so an empty text never goes through the list.
    if (Currency.isEmpty())
        return {};
    // The first case-insensitive match wins. Codes are unique in GetList, so no later match is
    // lost.
    for (const TEntry& entry : GetList()) {
        if (entry.first.compare(Currency, Qt::CaseInsensitive) == 0)
            return entry.second;
    }
    return {};
}

// Built once like GetList, but with plain appends and no merging.
const QStringList& TCurrencyList::BoxEntries()
{
    static const QStringList entries = [] {
        QStringList l;
        for (const TCurrencyRow& row : kLeading)
            l.append(text(row.code));
        // The seven leading codes appear here again in alphabetical order, after their first
        // copies.
        for (const TCurrencyRow& row : kAlphabetical)
            l.append(text(row.code));
        return l;
    }();
    return entries;
}
