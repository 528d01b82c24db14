// Aufgabe "Summe einer Tabelle": Zelle 90 enthält die Anzahl n, die Zellen 91 bis
// 90 + n die Zahlen; die Summe gehört in die Zelle 89.

var:
    zeiger           // Adresse der nächsten Zahl
    summe            // die Summe bis jetzt
    eins = 1
ende

konst:
    anzahl   = 90    // Zelle 90: die Anzahl n
    ergebnis = 89    // Zelle 89: hierher gehört die Summe
ende

progr:
        ako 91       // die erste Zahl steht in Zelle 91
        abs zeiger
        hlt          // Ihr Programm geht hier weiter
ende
