// Aufgabe "Interrupts zählen": die Interrupt-Routine an Adresse 0 zählt in Zelle 100,
// das Hauptprogramm an Adresse 20 hält nach 3 Interrupts an.

var:
    rueck            // die Rücksprungadresse
    akku             // der gesicherte Akku
    eins = 1
    drei = 3
ende

konst:
    anzahl = 100     // Zelle 100: die Anzahl der Interrupts
ende

progr:
isr:    rpc rueck    // 0: Interrupt-Routine
        ret rueck    // Ihre Routine steht zwischen rpc und ret
        hlt          // die Zellen bis 19 bleiben frei
        hlt
        hlt
        hlt
        hlt
        hlt
        hlt
        hlt
        hlt
        hlt
        hlt
        hlt
        hlt
        hlt
        hlt
        hlt
        hlt
        hlt
start:  vzg 10       // 20: Hauptprogramm
        spu start
ende
