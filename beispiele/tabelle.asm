// Beispiel 4: Kopiert eine Tabelle von vier Zahlen mit indirekter Adressierung.
// lia lädt den Wert aus der Zelle, deren Adresse in der Variablen steht;
// ais speichert den Akku in die Zelle, deren Adresse in der Variablen steht.
// Variablen liegen von Zelle 127 an abwärts, also auch die beiden Tabellen.
// Start: RUN. Danach stehen in den Zellen 119 bis 116 die Werte 11, 22, 33, 44.

var:
    quelle           // 127: Adresse des nächsten Quellwerts
    ziel             // 126: Adresse der nächsten Zielzelle
    schluss          // 125: Adresse des letzten Quellwerts
    eins = 1         // 124
    a1 = 11          // 123: Quelltabelle
    a2 = 22          // 122
    a3 = 33          // 121
    a4 = 44          // 120
    b1               // 119: Zieltabelle
    b2               // 118
    b3               // 117
    b4               // 116
ende

progr:
         ako a1          // eine Variable als Operand von ako: ihre Adresse
         abs quelle
         ako b1
         abs ziel
         ako a4
         abs schluss
kopiere: lia quelle      // Akku := Wert der Zelle, auf die quelle zeigt
         ais ziel        // Zelle, auf die ziel zeigt := Akku
         lda quelle
         vgl schluss     // war das der letzte Wert?
         spb fertig
         sub eins        // beide Zeiger eine Zelle weiter (abwärts)
         abs quelle
         lda ziel
         sub eins
         abs ziel
         spu kopiere
fertig:  hlt
ende
