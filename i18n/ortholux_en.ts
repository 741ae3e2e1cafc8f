<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AutorFenster</name>
    <message>
        <source>© die Ortholux-Entwickler</source>
        <translation>© the Ortholux developers</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Beziehungen</name>
    <message>
        <source>%1 gibt es in diesem Dreieck nicht.</source>
        <translation>%1 does not exist in this triangle.</translation>
    </message>
    <message>
        <source>gilt in jedem Dreieck</source>
        <translation>holds in every triangle</translation>
    </message>
    <message>
        <source>nur in diesem Dreieck</source>
        <translation>only in this triangle</translation>
    </message>
    <message>
        <source>%1 fällt hier zusammen mit %2</source>
        <translation>%1 coincides here with %2</translation>
    </message>
    <message>
        <source>%1 liegt auf einer Geraden mit %2</source>
        <translation>%1 lies on a line with %2</translation>
    </message>
    <message>
        <source>%1 liegt auf der %2 mit %3</source>
        <translation>%1 lies on the %2 with %3</translation>
    </message>
    <message>
        <source>%1 liegt auf einem Kreis mit %2</source>
        <translation>%1 lies on a circle with %2</translation>
    </message>
    <message>
        <source>%1 liegt auf dem %2 mit %3</source>
        <translation>%1 lies on the %2 with %3</translation>
    </message>
    <message>
        <source>Gerade durch %1 und %2</source>
        <translation>line through %1 and %2</translation>
    </message>
    <message>
        <source>Die %1 steht senkrecht auf der %2</source>
        <translation>The %1 is perpendicular to the %2</translation>
    </message>
    <message>
        <source>Die %1 ist parallel zur %2</source>
        <translation>The %1 is parallel to the %2</translation>
    </message>
    <message>
        <source>%1 ist die Mitte von %2 und %3</source>
        <translation>%1 is the midpoint of %2 and %3</translation>
    </message>
    <message>
        <source>%1 ist zu sich selbst isogonal konjugiert</source>
        <translation>%1 is its own isogonal conjugate</translation>
    </message>
    <message>
        <source>%1 ist isogonal konjugiert zu %2</source>
        <translation>%1 is the isogonal conjugate of %2</translation>
    </message>
    <message>
        <source>%1 gleicht keinem benannten Punkt und steht in keiner gefundenen Beziehung zu anderen Punkten.</source>
        <translation>%1 equals no named point and takes part in no relation found with other points.</translation>
    </message>
    <message>
        <source>„Gilt in jedem Dreieck“: geprüft an diesem und %1 weiteren Dreiecken.</source>
        <translation>“Holds in every triangle”: checked on this and %1 further triangles.</translation>
    </message>
    <message>
        <source>Gerade durch %1</source>
        <translation>line through %1</translation>
    </message>
</context>
<context>
    <name>Datei</name>
    <message>
        <source>Keine Schreibberechtigung für den Ordner oder die Datei</source>
        <translation>No permission to write to the folder or the file</translation>
    </message>
    <message>
        <source>„%1“ kann nicht gespeichert werden: %2.</source>
        <translation>“%1” cannot be saved: %2.</translation>
    </message>
    <message>
        <source>Zugriff verweigert</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr</source>
        <translation>There is no space left on the disk</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt</source>
        <translation>The disk is write-protected</translation>
    </message>
    <message>
        <source>Der Ordner existiert nicht</source>
        <translation>The folder does not exist</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es schon einen Ordner</source>
        <translation>There is already a folder with this name</translation>
    </message>
    <message>
        <source>Der Name ist zu lang</source>
        <translation>The name is too long</translation>
    </message>
    <message>
        <source>Zu viele symbolische Verknüpfungen</source>
        <translation>Too many symbolic links</translation>
    </message>
    <message>
        <source>Ein- oder Ausgabefehler des Datenträgers</source>
        <translation>Input or output error on the disk</translation>
    </message>
    <message>
        <source>Zu viele offene Dateien</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Die Datei ist in Gebrauch</source>
        <translation>The file is in use</translation>
    </message>
    <message>
        <source>Systemfehler %1</source>
        <translation>System error %1</translation>
    </message>
    <message>
        <source>Das Ziel ist keine gewöhnliche Datei (ein Gerät oder eine Pipe), es wird nicht überschrieben</source>
        <translation>The target is not an ordinary file (it is a device or a pipe) and is not overwritten</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht schreiben</source>
        <translation>The file could not be written</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht schreiben (%1)</source>
        <translation>The file could not be written (%1)</translation>
    </message>
</context>
<context>
    <name>DatenFenster</name>
    <message>
        <source>Daten des Dreiecks</source>
        <translation>Triangle data</translation>
    </message>
    <message>
        <source>Befehle</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Datenuebersicht</name>
    <message>
        <source>undefiniert</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>DATEN DES DREIECKS:</source>
        <translation>TRIANGLE DATA:</translation>
    </message>
    <message>
        <source>Ecken, Seiten, Winkel, Flächeninhalt:</source>
        <translation>Vertices, sides, angles, area:</translation>
    </message>
    <message>
        <source>   Umfang = </source>
        <translation>   Perimeter = </translation>
    </message>
    <message>
        <source>   Flächeninhalt = </source>
        <translation>   Area = </translation>
    </message>
    <message>
        <source>Seitenmitten, Um- und Inkreis:</source>
        <translation>Midpoints of the sides, circumcircle and incircle:</translation>
    </message>
    <message>
        <source>Berührpunkte des Inkreises, Gergonnepunkt:</source>
        <translation>Points of contact of the incircle, Gergonne point:</translation>
    </message>
    <message>
        <source>Ankreise (M,r):</source>
        <translation>Excircles (M,r):</translation>
    </message>
    <message>
        <source>Berührpunkte der Ankreise (M,r), Nagelpunkt:</source>
        <translation>Points of contact of the excircles (M,r), Nagel point:</translation>
    </message>
    <message>
        <source>   Nagel-Punkt (</source>
        <translation>   Nagel point (</translation>
    </message>
    <message>
        <source>Schwerpunkt, Orthozentrum, Höhenfußpunkte, Höhen:</source>
        <translation>Centroid, orthocentre, feet of the altitudes, altitudes:</translation>
    </message>
    <message>
        <source>1. und 2. Fermatpunkt:</source>
        <translation>First and second Fermat points:</translation>
    </message>
    <message>
        <source>   minimale Entfernungssumme = </source>
        <translation>   least sum of distances = </translation>
    </message>
    <message>
        <source>   Summe Fp2A+Fp2B-Fp2C = </source>
        <translation>   sum Fp2A+Fp2B-Fp2C = </translation>
    </message>
    <message>
        <source>   minimale Summe PA+PB-PC = </source>
        <translation>   least sum PA+PB-PC = </translation>
    </message>
    <message>
        <source>   (P ist entweder Fp2 oder A oder B)</source>
        <translation>   (P is either Fp2 or A or B)</translation>
    </message>
    <message>
        <source>Feuerbach- und Lesterkreis:</source>
        <translation>Nine-point circle and Lester circle:</translation>
    </message>
    <message>
        <source>   FeuerbachM (</source>
        <translation>   Nine-point centre (</translation>
    </message>
    <message>
        <source>   FeuerbachRadius = </source>
        <translation>   Nine-point radius = </translation>
    </message>
    <message>
        <source>   LesterM (</source>
        <translation>   Lester centre (</translation>
    </message>
    <message>
        <source>         LesterRadius = </source>
        <translation>         Lester radius = </translation>
    </message>
    <message>
        <source>   FeuerbachPunkt (</source>
        <translation>   Feuerbach point (</translation>
    </message>
    <message>
        <source>Apolloniuskreise:</source>
        <translation>Circles of Apollonius:</translation>
    </message>
    <message>
        <source>Harmonische Teilpunkte:</source>
        <translation>Harmonic division points:</translation>
    </message>
    <message>
        <source>Isodynamische Punkte:</source>
        <translation>Isodynamic points:</translation>
    </message>
    <message>
        <source>Brocard-Winkel und -Punkte:</source>
        <translation>Brocard angle and Brocard points:</translation>
    </message>
    <message>
        <source>Lemoine-Punkt(e) und -Kreis:</source>
        <translation>Lemoine point(s) and Lemoine circle:</translation>
    </message>
    <message>
        <source> LemoineKreis(</source>
        <translation> Lemoine centre(</translation>
    </message>
    <message>
        <source>   , LemoineRadius = </source>
        <translation>   , Lemoine radius = </translation>
    </message>
    <message>
        <source> LemoinePunkt(</source>
        <translation> Lemoine point(</translation>
    </message>
    <message>
        <source>Brocard-Kreis:</source>
        <translation>Brocard circle:</translation>
    </message>
    <message>
        <source> BrocardKreis(</source>
        <translation> Brocard centre(</translation>
    </message>
    <message>
        <source>   , BrocardRadius = </source>
        <translation>   , Brocard radius = </translation>
    </message>
    <message>
        <source>Taylor-Kreis und -Punkte:</source>
        <translation>Taylor circle and Taylor points:</translation>
    </message>
    <message>
        <source> TaylorKreis(</source>
        <translation> Taylor centre(</translation>
    </message>
    <message>
        <source>   , TaylorRadius = </source>
        <translation>   , Taylor radius = </translation>
    </message>
    <message>
        <source>Kosinus-Kreis und -Punkte:</source>
        <translation>Cosine circle and its points on the sides:</translation>
    </message>
    <message>
        <source> KosinusKreis(</source>
        <translation> Cosine centre(</translation>
    </message>
    <message>
        <source>   , KosinusRadius = </source>
        <translation>   , Cosine radius = </translation>
    </message>
    <message>
        <source>   KosinusPa (</source>
        <translation>   CosinePa (</translation>
    </message>
    <message>
        <source>   KosinusPb (</source>
        <translation>   CosinePb (</translation>
    </message>
    <message>
        <source>   KosinusPc (</source>
        <translation>   CosinePc (</translation>
    </message>
    <message>
        <source>   KosinusQa (</source>
        <translation>   CosineQa (</translation>
    </message>
    <message>
        <source>   KosinusQb (</source>
        <translation>   CosineQb (</translation>
    </message>
    <message>
        <source>   KosinusQc (</source>
        <translation>   CosineQc (</translation>
    </message>
    <message>
        <source>Eckpunkte des Cosymmedischen Dreiecks:</source>
        <translation>Vertices of the cosymmedian triangle:</translation>
    </message>
    <message>
        <source>Eckpunkte des Tangential-Dreiecks:</source>
        <translation>Vertices of the tangential triangle:</translation>
    </message>
    <message>
        <source>   ExeterPunkt (</source>
        <translation>   Exeter point (</translation>
    </message>
    <message>
        <source>Parry-Kreis und -Punkte:</source>
        <translation>Parry circle and Parry points:</translation>
    </message>
    <message>
        <source> ParryKreis(</source>
        <translation> Parry centre(</translation>
    </message>
    <message>
        <source>   , ParryRadius = </source>
        <translation>   , Parry radius = </translation>
    </message>
    <message>
        <source>Spieker-Zentrum:</source>
        <translation>Spieker centre:</translation>
    </message>
    <message>
        <source> SpiekerZ  (</source>
        <translation> Spieker centre  (</translation>
    </message>
    <message>
        <source>Napoleons Punkte:</source>
        <translation>Napoleon points:</translation>
    </message>
    <message>
        <source>Mitten-Punkt:</source>
        <translation>Mittenpunkt:</translation>
    </message>
    <message>
        <source>   MittenPunkt (</source>
        <translation>   Mittenpunkt (</translation>
    </message>
    <message>
        <source>Schiffler-Punkt:</source>
        <translation>Schiffler point:</translation>
    </message>
    <message>
        <source>   SchifflerPunkt (</source>
        <translation>   Schiffler point (</translation>
    </message>
    <message>
        <source>Isoperimetrischer-Punkt:</source>
        <translation>Isoperimetric point:</translation>
    </message>
    <message>
        <source>   IsoPeriPunkt (</source>
        <translation>   Isoperimetric point (</translation>
    </message>
    <message>
        <source>Äquidetour-Punkt:</source>
        <translation>Equal detour point:</translation>
    </message>
    <message>
        <source>   ÄquiDetPunkt (</source>
        <translation>   Equal detour point (</translation>
    </message>
    <message>
        <source>Morley-Punkte:</source>
        <translation>Morley points:</translation>
    </message>
    <message>
        <source>   MorleySeitenlänge = </source>
        <translation>   Morley side length = </translation>
    </message>
    <message>
        <source>Ajima-Malfatti-Punkte:</source>
        <translation>Ajima-Malfatti points:</translation>
    </message>
    <message>
        <source>Ajima-Malfatti-Kreise:</source>
        <translation>Ajima-Malfatti circles:</translation>
    </message>
    <message>
        <source>   AjMalKreis-a (</source>
        <translation>   AjMal centre a (</translation>
    </message>
    <message>
        <source>   AjMal-a-Radius = </source>
        <translation>   AjMal radius a = </translation>
    </message>
    <message>
        <source>   AjMalKreis-b (</source>
        <translation>   AjMal centre b (</translation>
    </message>
    <message>
        <source>   AjMal-b-Radius = </source>
        <translation>   AjMal radius b = </translation>
    </message>
    <message>
        <source>   AjMalKreis-c (</source>
        <translation>   AjMal centre c (</translation>
    </message>
    <message>
        <source>   AjMal-c-Radius = </source>
        <translation>   AjMal radius c = </translation>
    </message>
    <message>
        <source>Ajima-Malfatti-Berührpunkte zwischen den Kreisen:</source>
        <translation>Ajima-Malfatti points of contact between the circles:</translation>
    </message>
    <message>
        <source>   AjMal-BerPkta (</source>
        <translation>   AjMal contact a (</translation>
    </message>
    <message>
        <source>   AjMal-BerPktb (</source>
        <translation>   AjMal contact b (</translation>
    </message>
    <message>
        <source>   AjMal-BerPktc (</source>
        <translation>   AjMal contact c (</translation>
    </message>
    <message>
        <source>Ajima-Malfatti-Berührpunkte am Dreieck:</source>
        <translation>Ajima-Malfatti points of contact on the sides:</translation>
    </message>
    <message>
        <source>   AjMal-BerPkta1 (</source>
        <translation>   AjMal contact a1 (</translation>
    </message>
    <message>
        <source>   AjMal-BerPkta2 (</source>
        <translation>   AjMal contact a2 (</translation>
    </message>
    <message>
        <source>   AjMal-BerPktb1 (</source>
        <translation>   AjMal contact b1 (</translation>
    </message>
    <message>
        <source>   AjMal-BerPktb2 (</source>
        <translation>   AjMal contact b2 (</translation>
    </message>
    <message>
        <source>   AjMal-BerPktc1 (</source>
        <translation>   AjMal contact c1 (</translation>
    </message>
    <message>
        <source>   AjMal-BerPktc2 (</source>
        <translation>   AjMal contact c2 (</translation>
    </message>
    <message>
        <source>Äqui-Parallelen-Punkt(e):</source>
        <translation>Equal parallelians point(s):</translation>
    </message>
    <message>
        <source>   ÄquiParPunkt (</source>
        <translation>   Equal parallelians point (</translation>
    </message>
    <message>
        <source>   Parallelen-Länge = </source>
        <translation>   Parallelian length = </translation>
    </message>
    <message>
        <source>   ÄqPa-&gt;b (</source>
        <translation>   EqPa-&gt;b (</translation>
    </message>
    <message>
        <source>   ÄqPa-&gt;c (</source>
        <translation>   EqPa-&gt;c (</translation>
    </message>
    <message>
        <source>   ÄqPb-&gt;a (</source>
        <translation>   EqPb-&gt;a (</translation>
    </message>
    <message>
        <source>   ÄqPb-&gt;c (</source>
        <translation>   EqPb-&gt;c (</translation>
    </message>
    <message>
        <source>   ÄqPc-&gt;a (</source>
        <translation>   EqPc-&gt;a (</translation>
    </message>
    <message>
        <source>   ÄqPc-&gt;b (</source>
        <translation>   EqPc-&gt;b (</translation>
    </message>
    <message>
        <source>Hofstadters-0-1-Punkte:</source>
        <translation>Hofstadter 0 and 1 points:</translation>
    </message>
    <message>
        <source>Hofstadters-r-Punkt:</source>
        <translation>Hofstadter r point:</translation>
    </message>
    <message>
        <source>Äqui-Isoscelen-Punkt(e):</source>
        <translation>Equal isoscelizers point(s):</translation>
    </message>
    <message>
        <source>   ÄquiIsoscPunkt (</source>
        <translation>   Equal isoscelizers point (</translation>
    </message>
    <message>
        <source>   Äqui-Isoscelen-Länge = </source>
        <translation>   Isoscelizer length = </translation>
    </message>
    <message>
        <source>Yff-Zentrum:</source>
        <translation>Yff centre of congruence:</translation>
    </message>
    <message>
        <source>   YffZentrum (</source>
        <translation>   Yff centre (</translation>
    </message>
    <message>
        <source>Apollonius-Punkt, Apollonius-Tangentialkreis, -Berührpunkte:</source>
        <translation>Apollonius point, Apollonius tangent circle, its points of contact:</translation>
    </message>
    <message>
        <source>   ApollPunkt (</source>
        <translation>   Apollonius point (</translation>
    </message>
    <message>
        <source>   ApollTangKreis (</source>
        <translation>   Apollonius tangent centre (</translation>
    </message>
    <message>
        <source>   ApollTangRadius = </source>
        <translation>   Apollonius tangent radius = </translation>
    </message>
    <message>
        <source>Soddy-Berührkreise, Soddy-Berührpunkte:</source>
        <translation>Soddy circles, their points of contact:</translation>
    </message>
    <message>
        <source>   InnererSoddyKreis (</source>
        <translation>   Inner Soddy centre (</translation>
    </message>
    <message>
        <source>   InnererSoddyRadius = </source>
        <translation>   Inner Soddy radius = </translation>
    </message>
    <message>
        <source>   ÄußererSoddyKreis (</source>
        <translation>   Outer Soddy centre (</translation>
    </message>
    <message>
        <source>   ÄußererSoddyRadius = </source>
        <translation>   Outer Soddy radius = </translation>
    </message>
</context>
<context>
    <name>Dokument</name>
    <message>
        <source>„%1“ kann nicht geöffnet werden: %2</source>
        <translation>“%1” cannot be opened: %2</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 muss „A“, „B“ oder „C“ sein.</source>
        <translation>%1 must be “A”, “B” or “C”.</translation>
    </message>
    <message>
        <source>%1 muss zwei Zahlen enthalten.</source>
        <translation>%1 must hold two numbers.</translation>
    </message>
    <message>
        <source>%1 muss eine Zahl sein.</source>
        <translation>%1 must be a number.</translation>
    </message>
    <message>
        <source>%1 muss größer als 0 sein.</source>
        <translation>%1 must be greater than 0.</translation>
    </message>
    <message>
        <source>%1 darf nicht [0, 0] sein: Die Gerade braucht eine Richtung.</source>
        <translation>%1 must not be [0, 0]: the line needs a direction.</translation>
    </message>
    <message>
        <source>%1 nennt den unbekannten Punkt „%2“; erlaubt sind die Punkte der Datenübersicht (wie H, S, Mu, FeuerbachM) und X(1) bis X(%3).</source>
        <translation>%1 names the unknown point “%2”; allowed are the points of the data overview (such as H, S, Mu, FeuerbachM) and X(1) to X(%3).</translation>
    </message>
    <message>
        <source>%1 nennt „%2“ zweimal.</source>
        <translation>%1 names “%2” twice.</translation>
    </message>
    <message>
        <source>%1 nennt keinen Punkt, die Ortskurven sind aber eingeschaltet.</source>
        <translation>%1 names no point, but the loci are switched on.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Ortholux-Dokument („format“ ist nicht „ortholux“).</source>
        <translation>The file is not an Ortholux document (“format” is not “ortholux”).</translation>
    </message>
    <message>
        <source>Die Angabe „version“ fehlt.</source>
        <translation>The entry “version” is missing.</translation>
    </message>
    <message>
        <source>„version“ muss eine ganze Zahl ab 1 sein.</source>
        <translation>“version” must be a whole number from 1 up.</translation>
    </message>
    <message>
        <source>Die Datei wurde mit einer neueren Version gespeichert (Dateiversion %1; dieses Ortholux liest Version %2).</source>
        <translation>The file was saved by a newer version (file version %1; this Ortholux reads version %2).</translation>
    </message>
    <message>
        <source>„eingabe“ muss „ecken“, „seiten“ oder „winkel“ sein.</source>
        <translation>“eingabe” must be “ecken”, “seiten” or “winkel”.</translation>
    </message>
    <message>
        <source>„felder“ muss eine Sammlung von Texten sein.</source>
        <translation>“felder” must be a collection of texts.</translation>
    </message>
    <message>
        <source>„%1“: Das Steuerelement „%2“ ist unbekannt und wird übergangen.</source>
        <translation>“%1”: the control “%2” is unknown and is skipped.</translation>
    </message>
    <message>
        <source>… und %1 weitere</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>„etc“ muss eine Liste ganzer Zahlen von 1 bis %1 sein.</source>
        <translation>“etc” must be a list of whole numbers from 1 to %1.</translation>
    </message>
    <message>
        <source>„ortskurve.%1“ muss eine Zahl sein.</source>
        <translation>“ortskurve.%1” must be a number.</translation>
    </message>
    <message>
        <source>„ortskurve.%1“ muss zwei Zahlen wie [1.5, -2] enthalten.</source>
        <translation>“ortskurve.%1” must hold two numbers such as [1.5, -2].</translation>
    </message>
    <message>
        <source>„ortskurve“ muss eine Sammlung von Angaben sein.</source>
        <translation>“ortskurve” must be a collection of entries.</translation>
    </message>
    <message>
        <source>„ortskurve.an“ muss true oder false sein.</source>
        <translation>“ortskurve.an” must be true or false.</translation>
    </message>
    <message>
        <source>„ortskurve.ecke“ muss „A“, „B“ oder „C“ sein.</source>
        <translation>“ortskurve.ecke” must be “A”, “B” or “C”.</translation>
    </message>
    <message>
        <source>„ortskurve.bahn“ muss „umkreis“, „kreis“, „parallele“ oder „gerade“ sein.</source>
        <translation>“ortskurve.bahn” must be “umkreis”, “kreis”, “parallele” or “gerade”.</translation>
    </message>
    <message>
        <source>%1 muss eine Liste von Namen sein.</source>
        <translation>%1 must be a list of names.</translation>
    </message>
    <message>
        <source>%1 muss ein Text sein.</source>
        <translation>%1 must be a text.</translation>
    </message>
    <message>
        <source>Der Text in %1 ist länger als %2 Zeichen.</source>
        <translation>The text in %1 is longer than %2 characters.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als 1 MB.</source>
        <translation>The file is larger than 1 MB.</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Die Datei enthält Binärdaten, sie ist kein Ortholux-Dokument.</source>
        <translation>The file holds binary data; it is not an Ortholux document.</translation>
    </message>
    <message>
        <source>Die Datei ist unvollständig, sie bricht mitten im Inhalt ab.</source>
        <translation>The file is incomplete; it breaks off in the middle of its content.</translation>
    </message>
    <message>
        <source>Der Inhalt ist kein gültiges JSON (Fehler bei Zeichen %1).</source>
        <translation>The content is not valid JSON (error at character %1).</translation>
    </message>
    <message>
        <source>Die Datei ist kein Ortholux-Dokument (kein JSON-Objekt).</source>
        <translation>The file is not an Ortholux document (no JSON object).</translation>
    </message>
    <message>
        <source>Die Datei existiert nicht.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Keine Leseberechtigung.</source>
        <translation>No permission to read it.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen (%1).</source>
        <translation>The file cannot be read (%1).</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Datei.</source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei (ein Gerät oder eine Pipe).</source>
        <translation>This is not an ordinary file (a device or a pipe).</translation>
    </message>
    <message>
        <source>„%1“ kann nicht gespeichert werden: Der Text in %2 ist länger als %3 Zeichen.</source>
        <translation>“%1” cannot be saved: the text in %2 is longer than %3 characters.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht gespeichert werden: %2</source>
        <translation>“%1” cannot be saved: %2</translation>
    </message>
</context>
<context>
    <name>DokumentSteuerung</name>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <comment>der vorgeschlagene Dateiname</comment>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Änderungen an „%1“ speichern?</source>
        <translation>Save the changes to “%1”?</translation>
    </message>
    <message>
        <source>(keine)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Dokument öffnen</source>
        <translation>Open document</translation>
    </message>
    <message>
        <source>Ortholux-Dokument (*.ortholux)</source>
        <translation>Ortholux document (*.ortholux)</translation>
    </message>
    <message>
        <source>Dokument speichern</source>
        <translation>Save document</translation>
    </message>
    <message>
        <source>Bild exportieren</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)</source>
        <translation>PNG image (*.png);;SVG graphic (*.svg);;PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Datenübersicht exportieren</source>
        <translation>Export data overview</translation>
    </message>
    <message>
        <source>Text (*.txt);;CSV für Tabellen (*.csv)</source>
        <translation>Text (*.txt);;CSV for spreadsheets (*.csv)</translation>
    </message>
    <message>
        <source>PNG-Bild</source>
        <translation>PNG picture</translation>
    </message>
    <message>
        <source>%1 (%2 × %3 Pixel)</source>
        <translation>%1 (%2 × %3 pixels)</translation>
    </message>
    <message>
        <source>2× – scharf auf Arbeitsblättern und Beamern</source>
        <translation>2× – sharp on worksheets and projectors</translation>
    </message>
    <message>
        <source>Eigene Größe:</source>
        <translation>Custom size:</translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>PDF-Seite</source>
        <translation>PDF page</translation>
    </message>
    <message>
        <source>A4 quer, die Zeichnung mit Rand eingepasst</source>
        <translation>A4 landscape, the drawing fitted with a margin</translation>
    </message>
    <message>
        <source>A4 hoch, die Zeichnung mit Rand eingepasst</source>
        <translation>A4 portrait, the drawing fitted with a margin</translation>
    </message>
    <message>
        <source>So groß wie das Bild (%1 × %2 mm)</source>
        <translation>As large as the picture (%1 × %2 mm)</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>„%1“ kann nicht exportiert werden: Bilder werden als .png, .svg oder .pdf gespeichert.</source>
        <translation>“%1” cannot be exported: pictures are saved as .png, .svg or .pdf.</translation>
    </message>
</context>
<context>
    <name>DreieckWechseln</name>
    <message>
        <source>   Mitten-Dreieck</source>
        <translation>   Medial triangle</translation>
    </message>
    <message>
        <source>   AnkreisMp-Dreieck</source>
        <translation>   Excentral triangle</translation>
    </message>
    <message>
        <source>   Cosymmedisches Dreieck</source>
        <translation>   Cosymmedian triangle</translation>
    </message>
    <message>
        <source>   Tangential-Dreieck</source>
        <translation>   Tangential triangle</translation>
    </message>
    <message>
        <source>   Morley-Dreieck</source>
        <translation>   Morley triangle</translation>
    </message>
    <message>
        <source>   1. Kosinus-Dreieck</source>
        <translation>   1st cosine triangle</translation>
    </message>
    <message>
        <source>   2. Kosinus-Dreieck</source>
        <translation>   2nd cosine triangle</translation>
    </message>
    <message>
        <source>   Höhenfußpunkt-Dreieck</source>
        <translation>   Orthic triangle</translation>
    </message>
    <message>
        <source>   Inkreis-Berührpunkt-Dreieck</source>
        <translation>   Intouch triangle</translation>
    </message>
    <message>
        <source>   Ankreis-Berührpunkt-Dreieck (i)</source>
        <translation>   Extouch triangle (i)</translation>
    </message>
    <message>
        <source>   ApolloniuskreisMp-Dreieck</source>
        <translation>   Triangle of the Apollonius circle centres</translation>
    </message>
    <message>
        <source>   Harmon.-Teilpunkt-Dreieck (i)</source>
        <translation>   Harmonic division point triangle (i)</translation>
    </message>
    <message>
        <source>   Symmedianpunkte-Dreieck</source>
        <translation>   Symmedian point triangle</translation>
    </message>
    <message>
        <source>   Apollonius-Tangential-Dreieck</source>
        <translation>   Apollonius tangent triangle</translation>
    </message>
    <message>
        <source>   Ajima-Malfatti-Kreis-Mp</source>
        <translation>   Ajima-Malfatti circle centres</translation>
    </message>
    <message>
        <source>   Ajima-Malfatti-Berührpunkte</source>
        <translation>   Ajima-Malfatti points of contact</translation>
    </message>
    <message>
        <source>Dieses Dreieck gibt es für das aktuelle Dreieck nicht.</source>
        <translation>The current triangle has no such triangle.</translation>
    </message>
    <message>
        <source>Dreieck wechseln</source>
        <translation>Change triangle</translation>
    </message>
    <message>
        <source>Welches Dreieck soll kopiert werden?</source>
        <translation>Which triangle is to be copied?</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>kopieren + zeichnen</source>
        <translation>copy + draw</translation>
    </message>
</context>
<context>
    <name>Druck</name>
    <message>
        <source>Sie können die Zeichnung stattdessen über „Datei“ → „Bild exportieren…“ als PDF speichern.</source>
        <translation>Instead, you can save the drawing as a PDF with “File” → “Export picture…”.</translation>
    </message>
    <message>
        <source>Sie können die Datenübersicht stattdessen im Hauptfenster über „Datei“ → „Datenübersicht exportieren…“ als Text oder CSV speichern.</source>
        <translation>Instead, you can save the data overview as text or CSV with “File” → “Export data overview…” in the main window.</translation>
    </message>
    <message>
        <source>Der Drucker</source>
        <translation>The printer</translation>
    </message>
    <message>
        <source>Der Drucker „%1“</source>
        <translation>The printer “%1”</translation>
    </message>
    <message>
        <source>Es ist kein Drucker eingerichtet.</source>
        <translation>No printer has been set up.</translation>
    </message>
    <message>
        <source>%1 ist nicht bereit.</source>
        <translation>%1 is not ready.</translation>
    </message>
    <message>
        <source>%1 hat den Druckauftrag nicht angenommen.</source>
        <translation>%1 did not accept the print job.</translation>
    </message>
    <message>
        <source>Die Form kann nicht gedruckt werden.</source>
        <translation>The window cannot be printed.</translation>
    </message>
</context>
<context>
    <name>EtcFenster</name>
    <message>
        <source>%1 liegt im Unendlichen.</source>
        <translation>%1 lies at infinity.</translation>
    </message>
    <message>
        <source>Was gilt für %1?</source>
        <translation>What holds for %1?</translation>
    </message>
    <message>
        <source>ETC-Punkte</source>
        <translation>ETC points</translation>
    </message>
    <message>
        <source>Suche:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Nummer, Bereich (1-20) oder Name</source>
        <translation>Number, range (1-20) or name</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Spur</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>Eine Zeile wählen: hier stehen dann ihre Beziehungen.</source>
        <translation>Choose a row: its relations appear here.</translation>
    </message>
    <message>
        <source>Beziehungen:</source>
        <translation>Relations:</translation>
    </message>
    <message>
        <source>Keinen zeichnen</source>
        <translation>Draw none</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>im Unendlichen</source>
        <translation>at infinity</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>„%1“: Es gibt noch kein Bild zum Exportieren.</source>
        <translation>“%1”: There is no picture to export yet.</translation>
    </message>
    <message>
        <source>„%1“: Die Bildgröße %2 × %3 Pixel ist nicht möglich (höchstens %4 je Seite und %5 Millionen Pixel).</source>
        <translation>“%1”: A picture of %2 × %3 pixels is not possible (at most %4 per side and %5 million pixels).</translation>
    </message>
</context>
<context>
    <name>Hauptfenster</name>
    <message>
        <source>Zeichnen</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Eingabe über Ecken</source>
        <translation>Input by vertices</translation>
    </message>
    <message>
        <source>Eingabe über Seiten</source>
        <translation>Input by sides</translation>
    </message>
    <message>
        <source>Eingabe über Winkel</source>
        <translation>Input by angles</translation>
    </message>
    <message>
        <source>Umkreis</source>
        <translation>Circumcircle</translation>
    </message>
    <message>
        <source>Umkreismittelpunkt</source>
        <translation>Circumcentre</translation>
    </message>
    <message>
        <source>Inkreis</source>
        <translation>Incircle</translation>
    </message>
    <message>
        <source>Inkreismittelpunkt</source>
        <translation>Incentre</translation>
    </message>
    <message>
        <source>Schwerpunkt</source>
        <translation>Centroid</translation>
    </message>
    <message>
        <source>Höhenschnittpunkt</source>
        <translation>Orthocentre</translation>
    </message>
    <message>
        <source>„%1“ einschalten</source>
        <translation>Switch on “%1”</translation>
    </message>
    <message>
        <source>„%1“ ausschalten</source>
        <translation>Switch off “%1”</translation>
    </message>
    <message>
        <source>%1 zeichnen</source>
        <translation>Draw %1</translation>
    </message>
    <message>
        <source>%1 nicht zeichnen</source>
        <translation>Stop drawing %1</translation>
    </message>
    <message>
        <source>ETC-Punkte wählen</source>
        <translation>Choose ETC points</translation>
    </message>
    <message>
        <source>Eingabe</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Eingabe in r</source>
        <translation>Input in r</translation>
    </message>
    <message>
        <source>Eingabe in %1</source>
        <translation>Input in %1</translation>
    </message>
    <message>
        <source>Dreieck übernehmen</source>
        <translation>Take over triangle</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom factor</translation>
    </message>
    <message>
        <source>Ortskurven ausblenden</source>
        <translation>Hide loci</translation>
    </message>
    <message>
        <source>Ortskurven ändern</source>
        <translation>Change loci</translation>
    </message>
    <message>
        <source>Ortskurven zeichnen</source>
        <translation>Draw loci</translation>
    </message>
    <message>
        <source>x-Koordinate</source>
        <translation>x-coordinate</translation>
    </message>
    <message>
        <source>y-Koordinate</source>
        <translation>y-coordinate</translation>
    </message>
    <message>
        <source>Umkreisradius</source>
        <translation>Circumradius</translation>
    </message>
    <message>
        <source>Inkreisradius </source>
        <translation>Inradius </translation>
    </message>
    <message>
        <source>Flächeninhalt</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>minimale Entfernungssumme</source>
        <translation>least sum of distances</translation>
    </message>
    <message>
        <source> r (Hofst.) =</source>
        <translation> r (Hofst.) =</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Ecke %1 mit der Maus ziehen; mit Umschalt auf ganze Zahlen, Esc bricht ab.</source>
        <translation>Drag vertex %1 with the mouse; hold Shift for whole numbers, Esc cancels.</translation>
    </message>
    <message>
        <source>Die Ecke bleibt: An der nächsten ganzzahligen Stelle bildeten die Ecken kein Dreieck.</source>
        <translation>The vertex stays: at the next whole-number place the vertices would not form a triangle.</translation>
    </message>
    <message>
        <source>Ecke %1 ziehen</source>
        <translation>Drag vertex %1</translation>
    </message>
</context>
<context>
    <name>HinweiseFenster</name>
    <message>
        <source>Hinweise</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Kern</name>
    <message>
        <source>Keinen Punkt mit diesen trilinearen Koordinaten gefunden!</source>
        <translation>No point found with these trilinear coordinates!</translation>
    </message>
    <message>
        <source>undefiniert</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>Die Zahl „%1“ ist zu groß zum Zeichnen: Ecken und Seiten dürfen dem Betrag nach höchstens %2 sein.</source>
        <translation>The number “%1” is too large to draw: vertices and sides may be at most %2 in absolute value.</translation>
    </message>
    <message>
        <source>Das Dreieck kann nicht gezeichnet werden: seine Zahlen sind für den Bildausschnitt zu groß.</source>
        <translation>The triangle cannot be drawn: its numbers are too large for the picture area.</translation>
    </message>
    <message>
        <source>Das Dreieck kann nicht gezeichnet werden: seine Zahlen sind für den Bildausschnitt zu klein.</source>
        <translation>The triangle cannot be drawn: its numbers are too small for the picture area.</translation>
    </message>
    <message>
        <source>Das Dreieck kann nicht gezeichnet werden: der Zoomfaktor lässt keinen Bildausschnitt übrig.</source>
        <translation>The triangle cannot be drawn: the zoom factor leaves no picture area.</translation>
    </message>
    <message>
        <source>Das Dreieck kann nicht gezeichnet werden: im Bild wäre es kleiner als ein Pixel.</source>
        <translation>The triangle cannot be drawn: in the picture it would be smaller than one pixel.</translation>
    </message>
    <message>
        <source>%1 muss eine positive Zahl bis 3.4E+38 sein.</source>
        <translation>%1 must be a positive number up to 3.4E+38.</translation>
    </message>
    <message>
        <source>Der Zoomfaktor muss eine positive Zahl bis 3.4E+38 sein.</source>
        <translation>The zoom factor must be a positive number up to 3.4E+38.</translation>
    </message>
    <message>
        <source>Diese Seiten bilden kein Dreieck!</source>
        <translation>These sides do not form a triangle!</translation>
    </message>
    <message>
        <source>Diese Winkel bilden kein Dreieck!</source>
        <translation>These angles do not form a triangle!</translation>
    </message>
    <message>
        <source>Diese Punkte bilden kein Dreieck!</source>
        <translation>These points do not form a triangle!</translation>
    </message>
    <message>
        <source>„%1“ in %2 ist keine Zahl.</source>
        <translation>“%1” in %2 is not a number.</translation>
    </message>
    <message>
        <source>Inkreismittelpunkt</source>
        <translation>incentre</translation>
    </message>
    <message>
        <source>Schwerpunkt</source>
        <translation>centroid</translation>
    </message>
    <message>
        <source>Umkreismittelpunkt</source>
        <translation>circumcentre</translation>
    </message>
    <message>
        <source>Höhenschnittpunkt</source>
        <translation>orthocentre</translation>
    </message>
    <message>
        <source>Mitte der Seite a</source>
        <translation>midpoint of side a</translation>
    </message>
    <message>
        <source>Mitte der Seite b</source>
        <translation>midpoint of side b</translation>
    </message>
    <message>
        <source>Mitte der Seite c</source>
        <translation>midpoint of side c</translation>
    </message>
    <message>
        <source>Höhenfußpunkt auf a</source>
        <translation>foot of the altitude on a</translation>
    </message>
    <message>
        <source>Höhenfußpunkt auf b</source>
        <translation>foot of the altitude on b</translation>
    </message>
    <message>
        <source>Höhenfußpunkt auf c</source>
        <translation>foot of the altitude on c</translation>
    </message>
    <message>
        <source>Mittelpunkt des Feuerbachkreises</source>
        <translation>nine-point centre</translation>
    </message>
    <message>
        <source>Lemoine-Punkt</source>
        <translation>symmedian (Lemoine) point</translation>
    </message>
    <message>
        <source>Gergonne-Punkt</source>
        <translation>Gergonne point</translation>
    </message>
    <message>
        <source>Nagel-Punkt</source>
        <translation>Nagel point</translation>
    </message>
    <message>
        <source>Mittenpunkt</source>
        <translation>mittenpunkt</translation>
    </message>
    <message>
        <source>Spieker-Zentrum</source>
        <translation>Spieker centre</translation>
    </message>
    <message>
        <source>Feuerbach-Punkt</source>
        <translation>Feuerbach point</translation>
    </message>
    <message>
        <source>1. Fermatpunkt</source>
        <translation>first Fermat point</translation>
    </message>
    <message>
        <source>2. Fermatpunkt</source>
        <translation>second Fermat point</translation>
    </message>
    <message>
        <source>Isodynamischer Punkt</source>
        <translation>isodynamic point</translation>
    </message>
    <message>
        <source>Napoleon-Punkt</source>
        <translation>Napoleon point</translation>
    </message>
    <message>
        <source>Schiffler-Punkt</source>
        <translation>Schiffler point</translation>
    </message>
    <message>
        <source>Exeter-Punkt</source>
        <translation>Exeter point</translation>
    </message>
    <message>
        <source>Mittelpunkt des Kosinus-Kreises</source>
        <translation>centre of the cosine circle</translation>
    </message>
    <message>
        <source>Mittelpunkt des Lemoine-Kreises</source>
        <translation>centre of the Lemoine circle</translation>
    </message>
    <message>
        <source>Mittelpunkt des Brocard-Kreises</source>
        <translation>centre of the Brocard circle</translation>
    </message>
    <message>
        <source>Mittelpunkt des Taylor-Kreises</source>
        <translation>centre of the Taylor circle</translation>
    </message>
    <message>
        <source>Mittelpunkt des Parry-Kreises</source>
        <translation>centre of the Parry circle</translation>
    </message>
    <message>
        <source>Mittelpunkt des Lester-Kreises</source>
        <translation>centre of the Lester circle</translation>
    </message>
    <message>
        <source>Isoperimetrischer Punkt</source>
        <translation>isoperimetric point</translation>
    </message>
    <message>
        <source>Äquidetour-Punkt</source>
        <translation>equal detour point</translation>
    </message>
    <message>
        <source>Apollonius-Punkt</source>
        <translation>Apollonius point</translation>
    </message>
    <message>
        <source>Äqui-Parallelen-Punkt</source>
        <translation>equal parallelians point</translation>
    </message>
    <message>
        <source>Yff-Zentrum</source>
        <translation>Yff centre of congruence</translation>
    </message>
    <message>
        <source>Morley-Punkt</source>
        <translation>Morley point</translation>
    </message>
    <message>
        <source>Brocard-Punkt</source>
        <translation>Brocard point</translation>
    </message>
    <message>
        <source>Ecke A</source>
        <translation>Vertex A</translation>
    </message>
    <message>
        <source>Ecke B</source>
        <translation>Vertex B</translation>
    </message>
    <message>
        <source>Ecke C</source>
        <translation>Vertex C</translation>
    </message>
    <message>
        <source>Seite a</source>
        <translation>Side a</translation>
    </message>
    <message>
        <source>Seite b</source>
        <translation>Side b</translation>
    </message>
    <message>
        <source>Seite c</source>
        <translation>Side c</translation>
    </message>
    <message>
        <source>Euler-Gerade</source>
        <translation>Euler line</translation>
    </message>
    <message>
        <source>Nagel-Gerade</source>
        <translation>Nagel line</translation>
    </message>
    <message>
        <source>Brocard-Achse</source>
        <translation>Brocard axis</translation>
    </message>
    <message>
        <source>Soddy-Gerade</source>
        <translation>Soddy line</translation>
    </message>
    <message>
        <source>Umkreis</source>
        <translation>Circumcircle</translation>
    </message>
    <message>
        <source>Feuerbachkreis</source>
        <translation>Nine-point circle</translation>
    </message>
    <message>
        <source>Lester-Kreis</source>
        <translation>Lester circle</translation>
    </message>
    <message>
        <source>Brocard-Kreis</source>
        <translation>Brocard circle</translation>
    </message>
    <message>
        <source>Parry-Kreis</source>
        <translation>Parry circle</translation>
    </message>
    <message>
        <source>Inkreis</source>
        <translation>Incircle</translation>
    </message>
    <message>
        <source>Ankreis a</source>
        <translation>Excircle a</translation>
    </message>
    <message>
        <source>Ankreis b</source>
        <translation>Excircle b</translation>
    </message>
    <message>
        <source>Ankreis c</source>
        <translation>Excircle c</translation>
    </message>
    <message>
        <source>Lemoine-Kreis</source>
        <translation>Lemoine circle</translation>
    </message>
    <message>
        <source>Kosinus-Kreis</source>
        <translation>Cosine circle</translation>
    </message>
    <message>
        <source>Taylor-Kreis</source>
        <translation>Taylor circle</translation>
    </message>
    <message>
        <source>Apollonius-Tangentialkreis</source>
        <translation>Apollonius tangent circle</translation>
    </message>
    <message>
        <source>Im gleichseitigen Dreieck fallen alle Zentren mit dem Mittelpunkt zusammen.</source>
        <translation>In an equilateral triangle all centres coincide with the centre.</translation>
    </message>
    <message>
        <source>Keine Punkte für die Ortskurven.</source>
        <translation>No points for the loci.</translation>
    </message>
    <message>
        <source>Unbekannter Punkt „%1“: erlaubt sind die Punkte der Datenübersicht (wie H, S, Mu, FeuerbachM) und X(1) bis X(%2).</source>
        <translation>Unknown point “%1”: allowed are the points of the data overview (such as H, S, Mu, FeuerbachM) and X(1) to X(%2).</translation>
    </message>
    <message>
        <source>Die bewegte Ecke ist A, B oder C.</source>
        <translation>The moving vertex is A, B or C.</translation>
    </message>
    <message>
        <source>Die Zahl der Schritte liegt zwischen 1 und %1.</source>
        <translation>The number of steps lies between 1 and %1.</translation>
    </message>
    <message>
        <source>Der Maßstab des Bildes ist keine positive Zahl.</source>
        <translation>The scale of the picture is not a positive number.</translation>
    </message>
    <message>
        <source>Der Mittelpunkt der Kreisbahn ist keine Zahl.</source>
        <translation>The centre of the circular path is not a number.</translation>
    </message>
    <message>
        <source>Der Radius der Kreisbahn muss größer als 0 sein.</source>
        <translation>The radius of the circular path must be greater than 0.</translation>
    </message>
    <message>
        <source>Punkt und Richtung der Geraden müssen Zahlen sein.</source>
        <translation>Point and direction of the line must be numbers.</translation>
    </message>
    <message>
        <source>Die Richtung der Geraden darf nicht 0 sein.</source>
        <translation>The direction of the line must not be 0.</translation>
    </message>
    <message>
        <source>Ohne Dreieck gibt es keinen Umkreis als Bahn: Diese Punkte bilden kein Dreieck!</source>
        <translation>Without a triangle there is no circumcircle to run along: These points do not form a triangle!</translation>
    </message>
    <message>
        <source>Die Gegenseite der Ecke hat keine Richtung: Diese Punkte bilden kein Dreieck!</source>
        <translation>The side opposite the vertex has no direction: These points do not form a triangle!</translation>
    </message>
    <message>
        <source>Die Gerade der Bahn läuft nicht durch das Bild.</source>
        <translation>The line of the path does not cross the picture.</translation>
    </message>
    <message>
        <source>Auf dieser Bahn bildet keine Lage der Ecke ein Dreieck.</source>
        <translation>On this path no position of the vertex forms a triangle.</translation>
    </message>
</context>
<context>
    <name>Kommandozeile</name>
    <message>
        <source>unbekanntes oder unvollständiges Argument: %1</source>
        <translation>unknown or incomplete argument: %1</translation>
    </message>
    <message>
        <source>%1 erwartet %2 Zahl, nicht die Option %3</source>
        <translation>%1 expects %2 number, not the option %3</translation>
    </message>
    <message>
        <source>%1 erwartet %2 Zahlen, nicht die Option %3</source>
        <translation>%1 expects %2 numbers, not the option %3</translation>
    </message>
    <message>
        <source>--datei erwartet einen Dateinamen</source>
        <translation>--datei expects a file name</translation>
    </message>
    <message>
        <source>--datei darf nur einmal stehen</source>
        <translation>--datei may be given only once</translation>
    </message>
    <message>
        <source>--csv und --csv-komma schließen einander aus</source>
        <translation>--csv and --csv-komma exclude each other</translation>
    </message>
    <message>
        <source>%1 steht zweimal – das Dreieck wird nur einmal angegeben</source>
        <translation>%1 is given twice – the triangle is given only once</translation>
    </message>
    <message>
        <source>%1 und %2 zusammen – das Dreieck wird nur einmal angegeben</source>
        <translation>%1 and %2 together – the triangle is given only once</translation>
    </message>
    <message>
        <source>--sprache darf nur einmal stehen</source>
        <translation>--sprache may be given only once</translation>
    </message>
    <message>
        <source>--sprache ist de oder en, nicht „%1“</source>
        <translation>--sprache is de or en, not “%1”</translation>
    </message>
    <message>
        <source>unbekannter Befehl: %1</source>
        <translation>unknown command: %1</translation>
    </message>
    <message>
        <source>kein Dreieck angegeben</source>
        <translation>no triangle given</translation>
    </message>
    <message>
        <source>„%1“ in --groesse ist keine Größe wie 1600x900 (Breite x Höhe in Pixeln)</source>
        <translation>“%1” in --groesse is no size like 1600x900 (width x height in pixels)</translation>
    </message>
    <message>
        <source>„%1“ ist zu groß oder zu klein: je Seite 1 bis %2 Pixel, zusammen höchstens %3 Millionen Pixel</source>
        <translation>“%1” is too large or too small: 1 to %2 pixels a side, at most %3 million pixels in all</translation>
    </message>
    <message>
        <source>%1 erwartet einen Wert, nicht die Option %2</source>
        <translation>%1 expects a value, not the option %2</translation>
    </message>
    <message>
        <source>--dichte ist 1 oder 2, nicht %1</source>
        <translation>--dichte is 1 or 2, not %1</translation>
    </message>
    <message>
        <source>--seite ist a4, a4quer oder bild, nicht %1</source>
        <translation>--seite is a4, a4quer or bild, not %1</translation>
    </message>
    <message>
        <source>Bild zu groß: %1x%2 sind %3 Pixel, erlaubt sind höchstens %4 (%5 Millionen) und %6 je Seite</source>
        <translation>Picture too large: %1x%2 are %3 pixels; allowed are at most %4 (%5 million) and %6 a side</translation>
    </message>
    <message>
        <source>--ausgabe DATEI.png, DATEI.svg oder DATEI.pdf fehlt</source>
        <translation>--ausgabe FILE.png, FILE.svg or FILE.pdf is missing</translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner: --ausgabe braucht einen Dateinamen wie bild.png</source>
        <translation>“%1” is a folder: --ausgabe needs a file name such as picture.png</translation>
    </message>
    <message>
        <source>„%1“ hat kein bekanntes Bildformat: Bilder werden als .png, .svg oder .pdf geschrieben</source>
        <translation>“%1” has no known picture format: pictures are written as .png, .svg or .pdf</translation>
    </message>
    <message>
        <source>--seite gilt nur für PDF</source>
        <translation>--seite applies to PDF only</translation>
    </message>
    <message>
        <source>unbekanntes Steuerelement: %1</source>
        <translation>unknown control: %1</translation>
    </message>
    <message>
        <source>Die Ortskurven werden nicht gezeichnet: %1</source>
        <translation>The loci are not drawn: %1</translation>
    </message>
    <message>
        <source>Aufruf:
  ortholux-cli daten (--ecken XA YA XB YB XC YC | --seiten A B C | --winkel ALPHA BETA C)
                     [--r R] [--hofstadter-r-punkt] [--csv | --csv-komma]
  ortholux-cli daten --datei DATEI.ortholux [weitere Optionen wie oben]
  ortholux-cli bild  (--ecken ... | --seiten ... | --winkel ... | --datei DATEI.ortholux)
                     [--r R] --ausgabe DATEI.png|DATEI.svg|DATEI.pdf [--groesse BxH]
                     [--dichte 1|2] [--zoom Z] [--alles] [--auswahl mnuName,...]
                     [--gitter] [--achsen] [--texte] [--seite a4|a4quer|bild]
                     [--dicke-linien]   (doppelt breite Linien und Punkte, größere Texte)
  ortholux-cli etc   (--ecken ... | --seiten ... | --winkel ... | --datei DATEI.ortholux)
                     [--nummern 1-100] [--beziehungen [--punkte zentren|alle]] [--csv]
  ortholux-cli ort   (--ecken ... | --seiten ... | --winkel ... | --datei DATEI.ortholux)
                     --ecke A|B|C (--umkreis | --kreis MX MY R | --parallele
                     | --gerade PX PY DX DY) --punkte NAME,NAME,... [--schritte N]
                     [--groesse BxH] [--zoom Z] (--csv | --ausgabe DATEI.png|DATEI.svg|
                     DATEI.pdf [--dichte 1|2] [--alles] [--auswahl mnuName,...] [--gitter]
                     [--achsen] [--texte] [--seite a4|a4quer|bild] [--dicke-linien])
  ortholux-cli --version
--sprache de|en: die Sprache der Ausgabe, Deutsch oder Englisch; ohne sie gilt die Locale.
Mit --datei gelten Dreieck, r, Auswahl und Zoom des Dokuments; weitere Optionen ändern
sie. --csv gibt die Datenübersicht als CSV aus (Abschnitt;Name;x;y;Wert, Dezimalpunkt),
--csv-komma für Tabellenprogramme (Dezimalkomma, UTF-8 mit BOM).
--dichte 2: das PNG in doppelter Größe und Schärfe, wie der Bildexport des Fensters.
--seite a4|a4quer: das PDF auf A4 hoch oder quer, die Zeichnung mit Rand eingepasst.
etc: die Koordinaten mit so vielen Stellen (15 bis 17), dass sie wieder gelesen genau
dieselbe Zahl ergeben. --beziehungen: Geraden, Kreise, Parallelen, Senkrechte, Mitten und
isogonale Paare unter den Zentren, mit --punkte alle auch unter den Punkten des Programms.
ort: die Ortskurven der Punkte (Namen der Datenübersicht wie H, S, FeuerbachM oder X(1)
bis X(100)), während die Ecke die Bahn durchläuft, als CSV punkt;t;x;y (t ist auf Kreisen
der Winkel in Grad, auf Geraden das Vielfache der Richtung im Bild) oder mit --ausgabe
gezeichnet wie von bild, jede Kurve mit ihrem Namen. Mit --datei gelten auch Ecke, Bahn
und Punkte der Ortskurven des Dokuments, und bild zeichnet sie, wenn sie eingeschaltet sind.
</source>
        <translation>Usage:
  ortholux-cli daten (--ecken XA YA XB YB XC YC | --seiten A B C | --winkel ALPHA BETA C)
                     [--r R] [--hofstadter-r-punkt] [--csv | --csv-komma]
  ortholux-cli daten --datei FILE.ortholux [further options as above]
  ortholux-cli bild  (--ecken ... | --seiten ... | --winkel ... | --datei FILE.ortholux)
                     [--r R] --ausgabe FILE.png|FILE.svg|FILE.pdf [--groesse WxH]
                     [--dichte 1|2] [--zoom Z] [--alles] [--auswahl mnuName,...]
                     [--gitter] [--achsen] [--texte] [--seite a4|a4quer|bild]
                     [--dicke-linien]   (lines and points twice as wide, larger texts)
  ortholux-cli etc   (--ecken ... | --seiten ... | --winkel ... | --datei FILE.ortholux)
                     [--nummern 1-100] [--beziehungen [--punkte zentren|alle]] [--csv]
  ortholux-cli ort   (--ecken ... | --seiten ... | --winkel ... | --datei FILE.ortholux)
                     --ecke A|B|C (--umkreis | --kreis MX MY R | --parallele
                     | --gerade PX PY DX DY) --punkte NAME,NAME,... [--schritte N]
                     [--groesse WxH] [--zoom Z] (--csv | --ausgabe FILE.png|FILE.svg|
                     FILE.pdf [--dichte 1|2] [--alles] [--auswahl mnuName,...] [--gitter]
                     [--achsen] [--texte] [--seite a4|a4quer|bild] [--dicke-linien])
  ortholux-cli --version
Commands and options keep their German names: daten = data overview, bild = picture,
etc = triangle centres, ort = loci; --ecken = vertices, --seiten = sides, --winkel = angles,
--datei = document, --ausgabe = output file, --groesse = size, --dichte = density,
--alles = everything, --auswahl = selection, --gitter = grid, --achsen = axes,
--texte = labels, --seite = page, --dicke-linien = thick lines; --ecke = vertex,
--umkreis = circumcircle, --kreis = circle, --parallele = parallel, --gerade = line,
--punkte = points (zentren = centres, alle = all), --schritte = steps, --nummern = numbers, --beziehungen = relations.
--sprache de|en: the language of the output, German or English; without it, the locale&apos;s.
With --datei the document&apos;s triangle, r, selection and zoom apply; further options change
them. --csv writes the data overview as CSV (Abschnitt;Name;x;y;Wert, decimal point),
--csv-komma for spreadsheets (decimal comma, UTF-8 with BOM).
--dichte 2: the PNG at twice the size and sharpness, like the window&apos;s picture export.
--seite a4|a4quer: the PDF on an A4 page, portrait or landscape, the drawing fitted with a
margin.
etc: the coordinates with as many digits (15 to 17) as it takes to read back exactly the
same number. --beziehungen: lines, circles, parallels, perpendiculars, midpoints and
isogonal pairs among the centres; with --punkte alle among the program&apos;s own points too.
ort: the loci of the points (result names such as H, S, FeuerbachM, or X(1) to X(100)) while
the vertex runs along its path, as CSV punkt;t;x;y (on circles t is the angle in degrees, on
lines the multiple of the direction in the picture) or, with --ausgabe, drawn as bild draws,
each curve with its name. With --datei the document&apos;s vertex, path and points of the loci
apply as well, and bild draws the loci when they are switched on.
</translation>
    </message>
    <message>
        <source>im Unendlichen</source>
        <translation>at infinity</translation>
    </message>
    <message>
        <source>nur in diesem Dreieck</source>
        <translation>in this triangle only</translation>
    </message>
    <message>
        <source>Gerade durch %1 und %2</source>
        <translation>line through %1 and %2</translation>
    </message>
    <message>
        <source>Ohne Zusatz gilt eine Beziehung in jedem Dreieck: geprüft an diesem und %1 weiteren Dreiecken.</source>
        <translation>A relation without a note holds in every triangle: checked on this one and %1 further triangles.</translation>
    </message>
    <message>
        <source>Geraden:</source>
        <translation>Lines:</translation>
    </message>
    <message>
        <source>Gerade</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Kreise:</source>
        <translation>Circles:</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Senkrechte:</source>
        <translation>Perpendiculars:</translation>
    </message>
    <message>
        <source>Parallelen:</source>
        <translation>Parallels:</translation>
    </message>
    <message>
        <source>Mitten:</source>
        <translation>Midpoints:</translation>
    </message>
    <message>
        <source>%1 ist die Mitte von %2 und %3</source>
        <translation>%1 is the midpoint of %2 and %3</translation>
    </message>
    <message>
        <source>Isogonal konjugiert:</source>
        <translation>Isogonal conjugates:</translation>
    </message>
    <message>
        <source>%1 zu sich selbst</source>
        <translation>%1 to itself</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Gleiche Punkte:</source>
        <translation>Equal points:</translation>
    </message>
    <message>
        <source>--punkte erwartet alle oder zentren</source>
        <translation>--punkte expects alle or zentren</translation>
    </message>
    <message>
        <source>--nummern erwartet Nummern von 1 bis %1 wie 7, 1-20 oder 1,2,5-9</source>
        <translation>--nummern expects numbers from 1 to %1 such as 7, 1-20 or 1,2,5-9</translation>
    </message>
    <message>
        <source>%1 erwartet 1 Zahl</source>
        <translation>%1 expects 1 number</translation>
    </message>
    <message>
        <source>%1 erwartet %2 Zahlen</source>
        <translation>%1 expects %2 numbers</translation>
    </message>
    <message>
        <source>nur eine Bahn: --umkreis, --kreis, --parallele oder --gerade</source>
        <translation>only one path: --umkreis, --kreis, --parallele or --gerade</translation>
    </message>
    <message>
        <source>--ecke ist A, B oder C</source>
        <translation>--ecke is A, B or C</translation>
    </message>
    <message>
        <source>--ecke ist A, B oder C, nicht %1</source>
        <translation>--ecke is A, B or C, not %1</translation>
    </message>
    <message>
        <source>--punkte erwartet Namen wie H,S,X(3)</source>
        <translation>--punkte expects names such as H,S,X(3)</translation>
    </message>
    <message>
        <source>--schritte erwartet eine ganze Zahl der Schritte von 1 bis %1</source>
        <translation>--schritte expects a whole number of steps from 1 to %1</translation>
    </message>
    <message>
        <source>--ecke A, B oder C fehlt</source>
        <translation>--ecke A, B or C is missing</translation>
    </message>
    <message>
        <source>die Bahn fehlt: --umkreis, --kreis, --parallele oder --gerade</source>
        <translation>the path is missing: --umkreis, --kreis, --parallele or --gerade</translation>
    </message>
    <message>
        <source>--punkte fehlt</source>
        <translation>--punkte is missing</translation>
    </message>
    <message>
        <source>--csv und --ausgabe schließen einander aus</source>
        <translation>--csv and --ausgabe exclude each other</translation>
    </message>
    <message>
        <source>ort gibt die Ortskurven mit --csv aus oder zeichnet sie mit --ausgabe DATEI.png, DATEI.svg oder DATEI.pdf</source>
        <translation>ort prints the loci with --csv or draws them with --ausgabe FILE.png, FILE.svg or FILE.pdf</translation>
    </message>
    <message>
        <source>%1 gilt nur mit --ausgabe, nicht mit --csv</source>
        <translation>%1 applies only with --ausgabe, not with --csv</translation>
    </message>
</context>
<context>
    <name>Legende</name>
    <message>
        <source>Äqui-Detour-Geraden</source>
        <translation>Equal detour lines</translation>
    </message>
    <message>
        <source>Äqui-Isoscele-Geraden</source>
        <translation>Equal isoscelizers</translation>
    </message>
    <message>
        <source>Äqui-Parallele-Geraden</source>
        <translation>Equal parallelians</translation>
    </message>
    <message>
        <source>Brocard-Gerade</source>
        <translation>Brocard axis</translation>
    </message>
    <message>
        <source>Brocard-Linien (re o.li)</source>
        <translation>Brocard lines (right or left)</translation>
    </message>
    <message>
        <source>Eulersche Gerade H-F-S-M</source>
        <translation>Euler line H-F-S-M</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Altitudes</translation>
    </message>
    <message>
        <source>Isoperimeter-Linien</source>
        <translation>Isoperimetric lines</translation>
    </message>
    <message>
        <source>Isogonale-Geraden (min. Entfernungssumme)</source>
        <translation>Isogonic lines (least sum of distances)</translation>
    </message>
    <message>
        <source>Mittelsenkrechte</source>
        <translation>Perpendicular bisectors</translation>
    </message>
    <message>
        <source>Seitenhalbierende</source>
        <translation>Medians</translation>
    </message>
    <message>
        <source>Symmedian-Geraden</source>
        <translation>Symmedians</translation>
    </message>
    <message>
        <source>Winkeldreiteilungs-Geraden</source>
        <translation>Angle trisectors</translation>
    </message>
    <message>
        <source>Winkelhalbierende (i/a)</source>
        <translation>Angle bisectors (int/ext)</translation>
    </message>
    <message>
        <source>1. Ajima-Malfatti-Geraden</source>
        <translation>1st Ajima-Malfatti lines</translation>
    </message>
    <message>
        <source>2. Ajima-Malfatti-Geraden</source>
        <translation>2nd Ajima-Malfatti lines</translation>
    </message>
    <message>
        <source>Apollonius-Geraden</source>
        <translation>Apollonius lines</translation>
    </message>
    <message>
        <source>Exeter-Geraden</source>
        <translation>Exeter lines</translation>
    </message>
    <message>
        <source>Hofstadter-r-Linien (D/E)</source>
        <translation>Hofstadter r lines (t/v)</translation>
    </message>
    <message>
        <source>Kosinus-Geraden</source>
        <translation>Cosine lines</translation>
    </message>
    <message>
        <source>Lemoine-Geraden</source>
        <translation>Lemoine lines</translation>
    </message>
    <message>
        <source>Mittenpunkt-Geraden</source>
        <translation>Mittenpunkt lines</translation>
    </message>
    <message>
        <source>Morley-Z2-Geraden</source>
        <translation>Morley lines (2nd centre)</translation>
    </message>
    <message>
        <source>Soddy-Linien</source>
        <translation>Soddy lines</translation>
    </message>
    <message>
        <source>Taylor-Geraden</source>
        <translation>Taylor lines</translation>
    </message>
    <message>
        <source>Yff-Geraden</source>
        <translation>Yff lines</translation>
    </message>
    <message>
        <source>ÄquiDetour-Punkt</source>
        <translation>Equal detour point</translation>
    </message>
    <message>
        <source>Äqui-Isoscelen-Punkt</source>
        <translation>Equal isoscelizers point</translation>
    </message>
    <message>
        <source>Äqui-Parallelen-Punkt</source>
        <translation>Equal parallelians point</translation>
    </message>
    <message>
        <source>Ajima-Malfatti-Ber.pkte.</source>
        <translation>Ajima-Malfatti contact pts.</translation>
    </message>
    <message>
        <source>1. Ajima-Malfatti-Punkt</source>
        <translation>1st Ajima-Malfatti point</translation>
    </message>
    <message>
        <source>2. Ajima-Malfatti-Punkt</source>
        <translation>2nd Ajima-Malfatti point</translation>
    </message>
    <message>
        <source>Apollonius-Berührpunkte</source>
        <translation>Apollonius points of contact</translation>
    </message>
    <message>
        <source>Apollonius-Punkt</source>
        <translation>Apollonius point</translation>
    </message>
    <message>
        <source>Brocard-Punkte (re/li)</source>
        <translation>Brocard points (right/left)</translation>
    </message>
    <message>
        <source>Exeter-Punkt</source>
        <translation>Exeter point</translation>
    </message>
    <message>
        <source>1. Fermatpunkt</source>
        <translation>1st Fermat point</translation>
    </message>
    <message>
        <source>2. Fermatpunkt</source>
        <translation>2nd Fermat point</translation>
    </message>
    <message>
        <source>Feuerbach-Punkt</source>
        <translation>Feuerbach point</translation>
    </message>
    <message>
        <source>Gergonne-Punkt</source>
        <translation>Gergonne point</translation>
    </message>
    <message>
        <source>Hofstadters-0-Punkt</source>
        <translation>Hofstadter 0 point</translation>
    </message>
    <message>
        <source>Hofstadters-1-Punkt</source>
        <translation>Hofstadter 1 point</translation>
    </message>
    <message>
        <source>Hofstadters-r-Punkt</source>
        <translation>Hofstadter r point</translation>
    </message>
    <message>
        <source>Mittenpunkt</source>
        <translation>Mittenpunkt</translation>
    </message>
    <message>
        <source>Mitten von HA,HB,HC</source>
        <translation>Midpoints of HA,HB,HC</translation>
    </message>
    <message>
        <source>1. Morley-Punkt</source>
        <translation>1st Morley centre</translation>
    </message>
    <message>
        <source>2. Morley-Punkt</source>
        <translation>2nd Morley centre</translation>
    </message>
    <message>
        <source>Nagel-Punkt</source>
        <translation>Nagel point</translation>
    </message>
    <message>
        <source>Napoleons Punkte</source>
        <translation>Napoleon points</translation>
    </message>
    <message>
        <source>Isodynamische Punkte</source>
        <translation>Isodynamic points</translation>
    </message>
    <message>
        <source>Isoperimetrischer-Punkt</source>
        <translation>Isoperimetric point</translation>
    </message>
    <message>
        <source>Lemoine-Punkt</source>
        <translation>Lemoine point</translation>
    </message>
    <message>
        <source>Parry-Punkte</source>
        <translation>Parry points</translation>
    </message>
    <message>
        <source>Schiffler-Punkt</source>
        <translation>Schiffler point</translation>
    </message>
    <message>
        <source>Äußere Soddy-Berührpunkte</source>
        <translation>Outer Soddy points of contact</translation>
    </message>
    <message>
        <source>Innere Soddy-Berührpunkte</source>
        <translation>Inner Soddy points of contact</translation>
    </message>
    <message>
        <source>Spieker-Zentrum</source>
        <translation>Spieker centre</translation>
    </message>
    <message>
        <source>Yff-Zentrum</source>
        <translation>Yff centre of congruence</translation>
    </message>
    <message>
        <source>Äqui-Parallelen-Punkte</source>
        <translation>Equal parallelian endpoints</translation>
    </message>
    <message>
        <source>Ajima-Malfatti-Berührpkte.</source>
        <translation>Ajima-Malfatti contact pts.</translation>
    </message>
    <message>
        <source>Ankreis-Berührpunkte</source>
        <translation>Excircle points of contact</translation>
    </message>
    <message>
        <source>Harmonische Teilpunkte</source>
        <translation>Harmonic division points</translation>
    </message>
    <message>
        <source>Höhen-Fußpunkte</source>
        <translation>Feet of the altitudes</translation>
    </message>
    <message>
        <source>Inkreis-Berührpunkte</source>
        <translation>Incircle points of contact</translation>
    </message>
    <message>
        <source>Kosinus-Punkte</source>
        <translation>Cosine points</translation>
    </message>
    <message>
        <source>Lemoine-Punkte</source>
        <translation>Lemoine points</translation>
    </message>
    <message>
        <source>Seitenmitten</source>
        <translation>Midpoints of the sides</translation>
    </message>
    <message>
        <source>Symmediane-Punkte</source>
        <translation>Symmedian points</translation>
    </message>
    <message>
        <source>Taylor-Punkte</source>
        <translation>Taylor points</translation>
    </message>
    <message>
        <source>Ankreise-MP</source>
        <translation>Excircle centres</translation>
    </message>
    <message>
        <source>Ajima-Malfatti-Kreis-MP</source>
        <translation>Ajima-Malfatti circle centres</translation>
    </message>
    <message>
        <source>Apollonius-Kreis(e)-MP</source>
        <translation>Apollonius circle centre(s)</translation>
    </message>
    <message>
        <source>Apollonius-Tangential-Kreis-MP</source>
        <translation>Apollonius tangent circle centre</translation>
    </message>
    <message>
        <source>Brocard-Kreis-MP</source>
        <translation>Brocard circle centre</translation>
    </message>
    <message>
        <source>Feuerbach-Kreis-MP</source>
        <translation>Nine-point centre</translation>
    </message>
    <message>
        <source>Isogonal-Kreise-MP</source>
        <translation>Isogonal circle centres</translation>
    </message>
    <message>
        <source>Kosinus-Kreis-MP</source>
        <translation>Cosine circle centre</translation>
    </message>
    <message>
        <source>Lemoine-Kreis-MP</source>
        <translation>Lemoine circle centre</translation>
    </message>
    <message>
        <source>Lester-Kreis-MP</source>
        <translation>Lester circle centre</translation>
    </message>
    <message>
        <source>Parry-Kreis-MP</source>
        <translation>Parry circle centre</translation>
    </message>
    <message>
        <source>Taylor-Kreis-MP</source>
        <translation>Taylor circle centre</translation>
    </message>
    <message>
        <source>Ankreise oder Inkreis</source>
        <translation>Excircles or incircle</translation>
    </message>
    <message>
        <source>Ajima-Malfatti-Kreise</source>
        <translation>Ajima-Malfatti circles</translation>
    </message>
    <message>
        <source>Apollonius-Kreise</source>
        <translation>Circles of Apollonius</translation>
    </message>
    <message>
        <source>ApolloniusTangential-Kreis</source>
        <translation>Apollonius tangent circle</translation>
    </message>
    <message>
        <source>3 Berührkreise(Ecken)</source>
        <translation>3 tangent circles (vertices)</translation>
    </message>
    <message>
        <source>Brocard-Kreis</source>
        <translation>Brocard circle</translation>
    </message>
    <message>
        <source>Feuerbachkreis (9-Punkte)</source>
        <translation>Nine-point circle</translation>
    </message>
    <message>
        <source>Isogonal-Kreise</source>
        <translation>Isogonal circles</translation>
    </message>
    <message>
        <source>Kosinus-Kreis</source>
        <translation>Cosine circle</translation>
    </message>
    <message>
        <source>Lemoine-Kreis, -Punkt</source>
        <translation>Lemoine circle and point</translation>
    </message>
    <message>
        <source>Lester-Kreis</source>
        <translation>Lester circle</translation>
    </message>
    <message>
        <source>Parry-Kreis</source>
        <translation>Parry circle</translation>
    </message>
    <message>
        <source>Äußerer Soddy-Kreis</source>
        <translation>Outer Soddy circle</translation>
    </message>
    <message>
        <source>Innerer Soddy-Kreis</source>
        <translation>Inner Soddy circle</translation>
    </message>
    <message>
        <source>Taylor-Kreis</source>
        <translation>Taylor circle</translation>
    </message>
    <message>
        <source>Ankreis-MP-Dreieck</source>
        <translation>Excentral triangle</translation>
    </message>
    <message>
        <source>Cosymmedisches Dreieck</source>
        <translation>Cosymmedian triangle</translation>
    </message>
    <message>
        <source>Höhenfußpunkt-Dreieck</source>
        <translation>Orthic triangle</translation>
    </message>
    <message>
        <source>Hofstadter-r-Dreieck(e)</source>
        <translation>Hofstadter r triangle(s)</translation>
    </message>
    <message>
        <source>1. Kosinus-Dreieck</source>
        <translation>1st cosine triangle</translation>
    </message>
    <message>
        <source>2. Kosinus-Dreieck</source>
        <translation>2nd cosine triangle</translation>
    </message>
    <message>
        <source>Mitten-Dreieck</source>
        <translation>Medial triangle</translation>
    </message>
    <message>
        <source>Morley-Dreieck</source>
        <translation>Morley triangle</translation>
    </message>
    <message>
        <source>Tangential-Dreieck</source>
        <translation>Tangential triangle</translation>
    </message>
</context>
<context>
    <name>MeldungsBox</name>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Menue</name>
    <message>
        <source>Stellen</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>alle (15)</source>
        <translation>all (15)</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Öffnen…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichern unter…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Zuletzt geöffnet</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>Bild exportieren…</source>
        <translation>Export picture…</translation>
    </message>
    <message>
        <source>Datenübersicht exportieren…</source>
        <translation>Export data overview…</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>   ALLES auswählen </source>
        <translation>   Select EVERYTHING </translation>
    </message>
    <message>
        <source>   Auswahl zurücksetzen </source>
        <translation>   Reset selection </translation>
    </message>
    <message>
        <source>Dreiecks-Daten kopieren !</source>
        <translation>Copy triangle data !</translation>
    </message>
    <message>
        <source>Dreieck sichtbar ?</source>
        <translation>Triangle visible ?</translation>
    </message>
    <message>
        <source>Achsen ?</source>
        <translation>Axes ?</translation>
    </message>
    <message>
        <source>Gitter ?</source>
        <translation>Grid ?</translation>
    </message>
    <message>
        <source>Ecken beschriften?</source>
        <translation>Label vertices?</translation>
    </message>
    <message>
        <source>Einheiten ?</source>
        <translation>Units ?</translation>
    </message>
    <message>
        <source>Texte einblenden ?</source>
        <translation>Show labels ?</translation>
    </message>
    <message>
        <source>Dicke Linien</source>
        <translation>Thick lines</translation>
    </message>
    <message>
        <source>Bild vor dem Zeichnen löschen</source>
        <translation>Clear picture before drawing</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom factor</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Geraden</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>   ALLE Geraden auswählen</source>
        <translation>   Select ALL lines</translation>
    </message>
    <message>
        <source>   Auswahl zurücksetzen</source>
        <translation>   Reset selection</translation>
    </message>
    <message>
        <source>a, b, c verlängern</source>
        <translation>Extend a, b, c</translation>
    </message>
    <message>
        <source>Äqui-Detour-Linien</source>
        <translation>Equal detour lines</translation>
    </message>
    <message>
        <source>Äqui-Isoscelen</source>
        <translation>Equal isoscelizers</translation>
    </message>
    <message>
        <source>Äqui-Parallelen</source>
        <translation>Equal parallelians</translation>
    </message>
    <message>
        <source>Brocard-Gerade</source>
        <translation>Brocard axis</translation>
    </message>
    <message>
        <source>Brocard-Linien (re)</source>
        <translation>Brocard lines (right)</translation>
    </message>
    <message>
        <source>Brocard-Linien (li)</source>
        <translation>Brocard lines (left)</translation>
    </message>
    <message>
        <source>Eulersche Gerade</source>
        <translation>Euler line</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Altitudes</translation>
    </message>
    <message>
        <source>Isoperimeter-Linien</source>
        <translation>Isoperimetric lines</translation>
    </message>
    <message>
        <source>minimales PA+PB+PC</source>
        <translation>least PA+PB+PC</translation>
    </message>
    <message>
        <source>Mittelsenkrechte</source>
        <translation>Perpendicular bisectors</translation>
    </message>
    <message>
        <source>Seitenhalbierende</source>
        <translation>Medians</translation>
    </message>
    <message>
        <source>Symmedian-Geraden</source>
        <translation>Symmedians</translation>
    </message>
    <message>
        <source>Winkel-Dreiteilende (Morley)</source>
        <translation>Angle trisectors (Morley)</translation>
    </message>
    <message>
        <source>Winkelhalbierende (innen)</source>
        <translation>Angle bisectors (internal)</translation>
    </message>
    <message>
        <source>Winkelhalbierende (außen)</source>
        <translation>Angle bisectors (external)</translation>
    </message>
    <message>
        <source>Hilfs-Geraden</source>
        <translation>Auxiliary lines</translation>
    </message>
    <message>
        <source>   ALLE Hilfsgeraden auswählen</source>
        <translation>   Select ALL auxiliary lines</translation>
    </message>
    <message>
        <source>Ankreis-Radien</source>
        <translation>Excircle radii</translation>
    </message>
    <message>
        <source>Inkreis-Radien</source>
        <translation>Incircle radii</translation>
    </message>
    <message>
        <source>Umkreis-Radien</source>
        <translation>Circumcircle radii</translation>
    </message>
    <message>
        <source>1. Ajima-Malfatti-Linien</source>
        <translation>1st Ajima-Malfatti lines</translation>
    </message>
    <message>
        <source>2. Ajima-Malfatti-Linien</source>
        <translation>2nd Ajima-Malfatti lines</translation>
    </message>
    <message>
        <source>Apollonius-Linien</source>
        <translation>Apollonius lines</translation>
    </message>
    <message>
        <source>Exeter-Linien</source>
        <translation>Exeter lines</translation>
    </message>
    <message>
        <source>Hofstadter-r-Linien (Dreieck)</source>
        <translation>Hofstadter r lines (triangle)</translation>
    </message>
    <message>
        <source>Hofstadter-r-Linien (Ecke)</source>
        <translation>Hofstadter r lines (vertex)</translation>
    </message>
    <message>
        <source>Kosinus-Linien</source>
        <translation>Cosine lines</translation>
    </message>
    <message>
        <source>Lemoine-Linien</source>
        <translation>Lemoine lines</translation>
    </message>
    <message>
        <source>Mittenpunkt-Linien</source>
        <translation>Mittenpunkt lines</translation>
    </message>
    <message>
        <source>Morley-Linien</source>
        <translation>Morley lines</translation>
    </message>
    <message>
        <source>Soddy-Linien</source>
        <translation>Soddy lines</translation>
    </message>
    <message>
        <source>Taylor-Linien</source>
        <translation>Taylor lines</translation>
    </message>
    <message>
        <source>Yff-Linien</source>
        <translation>Yff lines</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>PUNKT  kartesisch  eingeben </source>
        <translation>Enter POINT (Cartesian) </translation>
    </message>
    <message>
        <source>PUNKT  trilinear      eingeben </source>
        <translation>Enter POINT (trilinear) </translation>
    </message>
    <message>
        <source>   ALLE Punkte auswählen</source>
        <translation>   Select ALL points</translation>
    </message>
    <message>
        <source>Äqui-Detour-Punkt</source>
        <translation>Equal detour point</translation>
    </message>
    <message>
        <source>Äqui-Isoscelen-Punkt</source>
        <translation>Equal isoscelizers point</translation>
    </message>
    <message>
        <source>Äqui-Parallelen-Punkt</source>
        <translation>Equal parallelians point</translation>
    </message>
    <message>
        <source>Ajima-Malfatti-Berührpunkte</source>
        <translation>Ajima-Malfatti points of contact</translation>
    </message>
    <message>
        <source>1. Ajima-Malfatti-Punkt</source>
        <translation>1st Ajima-Malfatti point</translation>
    </message>
    <message>
        <source>2. Ajima-Malfatti-Punkt</source>
        <translation>2nd Ajima-Malfatti point</translation>
    </message>
    <message>
        <source>Apollonius-Berührpunkte</source>
        <translation>Apollonius points of contact</translation>
    </message>
    <message>
        <source>Apollonius-Punkt</source>
        <translation>Apollonius point</translation>
    </message>
    <message>
        <source>Brocard-Punkt (li)</source>
        <translation>Brocard point (left)</translation>
    </message>
    <message>
        <source>Brocard-Punkt (re)</source>
        <translation>Brocard point (right)</translation>
    </message>
    <message>
        <source>Exeter-Punkt</source>
        <translation>Exeter point</translation>
    </message>
    <message>
        <source>1. Fermatpunkt</source>
        <translation>1st Fermat point</translation>
    </message>
    <message>
        <source>2. FermatPunkt</source>
        <translation>2nd Fermat point</translation>
    </message>
    <message>
        <source>Feuerbach-Punkt</source>
        <translation>Feuerbach point</translation>
    </message>
    <message>
        <source>Gergonne-Punkt</source>
        <translation>Gergonne point</translation>
    </message>
    <message>
        <source>Hofstadter-0-Punkt</source>
        <translation>Hofstadter 0 point</translation>
    </message>
    <message>
        <source>Hofstadter-1-Punkt</source>
        <translation>Hofstadter 1 point</translation>
    </message>
    <message>
        <source>Hofstadter-r-Punkt</source>
        <translation>Hofstadter r point</translation>
    </message>
    <message>
        <source>Mittenpunkt</source>
        <translation>Mittenpunkt</translation>
    </message>
    <message>
        <source>Mitten von H-Ecke</source>
        <translation>Midpoints of H to the vertices</translation>
    </message>
    <message>
        <source>1. Morley-Zentrum</source>
        <translation>1st Morley centre</translation>
    </message>
    <message>
        <source>2. Morley-Zentrum</source>
        <translation>2nd Morley centre</translation>
    </message>
    <message>
        <source>Nagel-Punkt</source>
        <translation>Nagel point</translation>
    </message>
    <message>
        <source>Napoleons Punkte</source>
        <translation>Napoleon points</translation>
    </message>
    <message>
        <source>Isodynamische Punkte</source>
        <translation>Isodynamic points</translation>
    </message>
    <message>
        <source>Isoperimetrischer Punkt</source>
        <translation>Isoperimetric point</translation>
    </message>
    <message>
        <source>Lemoine-Punkt</source>
        <translation>Lemoine point</translation>
    </message>
    <message>
        <source>Parry-Punkte</source>
        <translation>Parry points</translation>
    </message>
    <message>
        <source>Schiffler-Punkt</source>
        <translation>Schiffler point</translation>
    </message>
    <message>
        <source>Äußere Soddy-Berührpunkte</source>
        <translation>Outer Soddy points of contact</translation>
    </message>
    <message>
        <source>Innere Soddy-Berührpunkte</source>
        <translation>Inner Soddy points of contact</translation>
    </message>
    <message>
        <source>Spieker-Zentrum</source>
        <translation>Spieker centre</translation>
    </message>
    <message>
        <source>Yff-Zentrum</source>
        <translation>Yff centre of congruence</translation>
    </message>
    <message>
        <source>ETC-Punkte…</source>
        <translation>ETC points…</translation>
    </message>
    <message>
        <source>Ortskurve…</source>
        <translation>Locus…</translation>
    </message>
    <message>
        <source>Spur…</source>
        <translation>Trace…</translation>
    </message>
    <message>
        <source>Spuren löschen</source>
        <translation>Clear traces</translation>
    </message>
    <message>
        <source>Ortholux</source>
        <translation>Ortholux</translation>
    </message>
    <message>
        <source>   ALLE Ortholux auswählen</source>
        <translation>   Select ALL Ortholux</translation>
    </message>
    <message>
        <source>Äqui-Parallelen-Punkte</source>
        <translation>Equal parallelian endpoints</translation>
    </message>
    <message>
        <source>Ankreis-Berührpunkte</source>
        <translation>Excircle points of contact</translation>
    </message>
    <message>
        <source>Harmonische Teilpunkte (wh)</source>
        <translation>Harmonic division points (ab)</translation>
    </message>
    <message>
        <source>Höhen-Fußpunkte</source>
        <translation>Feet of the altitudes</translation>
    </message>
    <message>
        <source>Inkreis-Berührpunkte</source>
        <translation>Incircle points of contact</translation>
    </message>
    <message>
        <source>Kosinus-Punkte</source>
        <translation>Cosine points</translation>
    </message>
    <message>
        <source>Lemoine-Punkte</source>
        <translation>Lemoine points</translation>
    </message>
    <message>
        <source>Seitenmitten</source>
        <translation>Midpoints of the sides</translation>
    </message>
    <message>
        <source>Symmedian-Punkte</source>
        <translation>Symmedian points</translation>
    </message>
    <message>
        <source>Taylor-Punkte</source>
        <translation>Taylor points</translation>
    </message>
    <message>
        <source>Kreismittelpunkte</source>
        <translation>Circle centres</translation>
    </message>
    <message>
        <source>   ALLE MP auswählen</source>
        <translation>   Select ALL centres</translation>
    </message>
    <message>
        <source>AnKreise-MP</source>
        <translation>Excircle centres</translation>
    </message>
    <message>
        <source>Ajima-Malfatti-MP</source>
        <translation>Ajima-Malfatti centres</translation>
    </message>
    <message>
        <source>ApolloniusKreise-MP</source>
        <translation>Apollonius circle centres</translation>
    </message>
    <message>
        <source>Apollonius-Tangentialkreis-MP</source>
        <translation>Apollonius tangent circle centre</translation>
    </message>
    <message>
        <source>BrocardKreis-MP</source>
        <translation>Brocard circle centre</translation>
    </message>
    <message>
        <source>FeuerbachKreis-MP</source>
        <translation>Nine-point centre</translation>
    </message>
    <message>
        <source>Isogonal-Kreise-MP</source>
        <translation>Isogonal circle centres</translation>
    </message>
    <message>
        <source>Kosinus-Kreis-MP</source>
        <translation>Cosine circle centre</translation>
    </message>
    <message>
        <source>LemoineKreis-MP</source>
        <translation>Lemoine circle centre</translation>
    </message>
    <message>
        <source>LesterKreis-MP</source>
        <translation>Lester circle centre</translation>
    </message>
    <message>
        <source>Parry-Kreis-MP</source>
        <translation>Parry circle centre</translation>
    </message>
    <message>
        <source>TaylorKreis-MP</source>
        <translation>Taylor circle centre</translation>
    </message>
    <message>
        <source>Kreise</source>
        <translation>Circles</translation>
    </message>
    <message>
        <source>   ALLE Kreise auswählen</source>
        <translation>   Select ALL circles</translation>
    </message>
    <message>
        <source>Ankreise</source>
        <translation>Excircles</translation>
    </message>
    <message>
        <source>Ajima-Malfatti-Kreise</source>
        <translation>Ajima-Malfatti circles</translation>
    </message>
    <message>
        <source>Apollonius-Kreise</source>
        <translation>Circles of Apollonius</translation>
    </message>
    <message>
        <source>Apollonius-Tangentialkreis</source>
        <translation>Apollonius tangent circle</translation>
    </message>
    <message>
        <source>3 Berührkreise (Ecken)</source>
        <translation>3 tangent circles (vertices)</translation>
    </message>
    <message>
        <source>Brocard-Kreis</source>
        <translation>Brocard circle</translation>
    </message>
    <message>
        <source>Feuerbachkreis</source>
        <translation>Nine-point circle</translation>
    </message>
    <message>
        <source>Isogonal-Kreise (120°-Faßkreise)</source>
        <translation>Isogonal circles (120° arcs)</translation>
    </message>
    <message>
        <source>Kosinus-Kreis</source>
        <translation>Cosine circle</translation>
    </message>
    <message>
        <source>Lemoine-Kreis</source>
        <translation>Lemoine circle</translation>
    </message>
    <message>
        <source>Lester-Kreis</source>
        <translation>Lester circle</translation>
    </message>
    <message>
        <source>Parry-Kreis</source>
        <translation>Parry circle</translation>
    </message>
    <message>
        <source>Äußerer Soddy-Kreis</source>
        <translation>Outer Soddy circle</translation>
    </message>
    <message>
        <source>Innerer Soddy-Kreis</source>
        <translation>Inner Soddy circle</translation>
    </message>
    <message>
        <source>Taylor-Kreis</source>
        <translation>Taylor circle</translation>
    </message>
    <message>
        <source>Dreiecke</source>
        <translation>Triangles</translation>
    </message>
    <message>
        <source>   ALLE Dreiecke auswählen</source>
        <translation>   Select ALL triangles</translation>
    </message>
    <message>
        <source>Ankreis-MP-Dreieck</source>
        <translation>Excentral triangle</translation>
    </message>
    <message>
        <source>Cosymmedisches Dreieck</source>
        <translation>Cosymmedian triangle</translation>
    </message>
    <message>
        <source>Höhenfußpunkt-Dreieck</source>
        <translation>Orthic triangle</translation>
    </message>
    <message>
        <source>Hofstadter-r-Dreieck(e)</source>
        <translation>Hofstadter r triangle(s)</translation>
    </message>
    <message>
        <source>1. Kosinus-Dreieck</source>
        <translation>1st cosine triangle</translation>
    </message>
    <message>
        <source>2. Kosinus-Dreieck</source>
        <translation>2nd cosine triangle</translation>
    </message>
    <message>
        <source>Mitten-Dreieck</source>
        <translation>Medial triangle</translation>
    </message>
    <message>
        <source>Morley-Dreieck</source>
        <translation>Morley triangle</translation>
    </message>
    <message>
        <source>Tangential-Dreieck</source>
        <translation>Tangential triangle</translation>
    </message>
    <message>
        <source>Kurven</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>Verfolgung  (Seite/100)</source>
        <translation>Pursuit  (side/100)</translation>
    </message>
    <message>
        <source>Isogonal-Linien  (2 Seiten)</source>
        <translation>Isogonal lines  (2 sides)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Datenübersicht</source>
        <translation>Data overview</translation>
    </message>
    <message>
        <source>Erklärungen</source>
        <translation>Explanations</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy picture</translation>
    </message>
</context>
<context>
    <name>OrtskurveFenster</name>
    <message>
        <source>Umkreis</source>
        <translation>Circumcircle</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Parallele zur Gegenseite</source>
        <translation>Parallel to the opposite side</translation>
    </message>
    <message>
        <source>Gerade</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Mittelpunkt x</source>
        <translation>Centre x</translation>
    </message>
    <message>
        <source>Mittelpunkt y</source>
        <translation>Centre y</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Punkt x</source>
        <translation>Point x</translation>
    </message>
    <message>
        <source>Punkt y</source>
        <translation>Point y</translation>
    </message>
    <message>
        <source>Richtung dx</source>
        <translation>Direction dx</translation>
    </message>
    <message>
        <source>Richtung dy</source>
        <translation>Direction dy</translation>
    </message>
    <message>
        <source>Keine Punkte</source>
        <translation>No points</translation>
    </message>
    <message>
        <source>Zeichnen</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Ausblenden</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ortskurve</source>
        <translation>Locus</translation>
    </message>
    <message>
        <source>Bewegte Ecke</source>
        <translation>Moving vertex</translation>
    </message>
    <message>
        <source>Bahn der Ecke</source>
        <translation>Path of the vertex</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Suche:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Name, Nummer oder Bereich (1-20)</source>
        <translation>Name, number or range (1-20)</translation>
    </message>
</context>
<context>
    <name>Programm</name>
    <message>
        <source>Aufruf: ortholux [DATEI.ortholux]
        ortholux --version | --help
</source>
        <translation>Usage: ortholux [FILE.ortholux]
       ortholux --version | --help
</translation>
    </message>
    <message>
        <source>Ortholux braucht einen Bildschirm: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.
</source>
        <translation>Ortholux needs a display: neither DISPLAY nor WAYLAND_DISPLAY is set.
</translation>
    </message>
    <message>
        <source>unbekannte Option: </source>
        <translation>unknown option: </translation>
    </message>
    <message>
        <source>mehr als eine Datei angegeben</source>
        <translation>more than one file given</translation>
    </message>
</context>
<context>
    <name>PunktFenster</name>
    <message>
        <source>x (Punkt)</source>
        <translation>x (point)</translation>
    </message>
    <message>
        <source>y (Punkt)</source>
        <translation>y (point)</translation>
    </message>
    <message>
        <source>Beliebigen Punkt setzen</source>
        <translation>Set any point</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Sprache</name>
    <message>
        <source>de</source>
        <comment>das Kürzel der Sprache, in die übersetzt wird (de, en)</comment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>SpurFenster</name>
    <message>
        <source>Spur</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>Die angehakten Punkte ziehen eine Spur, während eine Ecke gezogen wird.</source>
        <translation>The checked points leave a trace while a vertex is dragged.</translation>
    </message>
    <message>
        <source>Suche:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Name, Nummer oder Bereich (1-20)</source>
        <translation>Name, number or range (1-20)</translation>
    </message>
    <message>
        <source>Punkt</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Keine Spur</source>
        <translation>No trace</translation>
    </message>
    <message>
        <source>Spuren löschen</source>
        <translation>Clear traces</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Statustipp</name>
    <message>
        <source>Öffnet ein gespeichertes Dreieck (.ortholux).</source>
        <translation>Opens a saved triangle (.ortholux).</translation>
    </message>
    <message>
        <source>Speichert das Dreieck mit Auswahl und Zoom.</source>
        <translation>Saves the triangle with its selection and zoom.</translation>
    </message>
    <message>
        <source>Speichert das Dreieck unter einem neuen Namen.</source>
        <translation>Saves the triangle under a new name.</translation>
    </message>
    <message>
        <source>Schreibt die Zeichnung als PNG, SVG oder PDF.</source>
        <translation>Writes the drawing as PNG, SVG or PDF.</translation>
    </message>
    <message>
        <source>Schreibt die Datenübersicht als Text oder CSV.</source>
        <translation>Writes the data overview as text or CSV.</translation>
    </message>
    <message>
        <source>Legt die Zeichnung in die Zwischenablage.</source>
        <translation>Puts the drawing on the clipboard.</translation>
    </message>
    <message>
        <source>Nimmt den letzten Schritt zurück.</source>
        <translation>Takes back the last step.</translation>
    </message>
    <message>
        <source>Wiederholt den zurückgenommenen Schritt.</source>
        <translation>Does the step taken back once more.</translation>
    </message>
    <message>
        <source>Beendet Ortholux; fragt vorher nach ungespeicherten Änderungen.</source>
        <translation>Quits Ortholux; asks first about unsaved changes.</translation>
    </message>
    <message>
        <source>Druckt die Zeichnung nach jedem „Zeichnen“.</source>
        <translation>Prints the drawing after every “Draw”.</translation>
    </message>
    <message>
        <source>Breitere Linien und größere Beschriftungen, für Beamer.</source>
        <translation>Wider lines and larger labels, for projectors.</translation>
    </message>
    <message>
        <source>Wählt die Punkte, die beim Ziehen einer Ecke eine Spur hinterlassen.</source>
        <translation>Chooses the points that leave a trace while a vertex is dragged.</translation>
    </message>
    <message>
        <source>Löscht die Spuren; die Punkte, die eine Spur ziehen, bleiben gewählt.</source>
        <translation>Clears the traces; the points that leave a trace stay chosen.</translation>
    </message>
    <message>
        <source>Jedes „Zeichnen“ beginnt auf leerem Bild; Schalter und Zoom zeichnen sofort neu.</source>
        <translation>Every “Draw” starts on an empty picture; check marks and zoom redraw at once.</translation>
    </message>
    <message>
        <source>Zeichnet „%1“ beim nächsten „Zeichnen“ mit, oder nicht mehr.</source>
        <translation>Includes “%1” in the next “Draw”, or leaves it out again.</translation>
    </message>
    <message>
        <source>Hakt alle Einträge dieses Menüs an.</source>
        <translation>Ticks every entry of this menu.</translation>
    </message>
    <message>
        <source>Nimmt die Haken dieses Menüs zurück.</source>
        <translation>Clears the ticks of this menu.</translation>
    </message>
    <message>
        <source>Öffnet „%1“.</source>
        <translation>Opens “%1”.</translation>
    </message>
    <message>
        <source>Ergebnisse mit %1 gültigen Ziffern zeigen.</source>
        <translation>Show results with %1 significant digits.</translation>
    </message>
</context>
<context>
    <name>Treffer</name>
    <message>
        <source>%1: durch %2 und %3</source>
        <translation>%1: through %2 and %3</translation>
    </message>
    <message>
        <source>Umkreis</source>
        <translation>Circumcircle</translation>
    </message>
    <message>
        <source>Umkreismittelpunkt</source>
        <translation>Circumcentre</translation>
    </message>
    <message>
        <source>Inkreis</source>
        <translation>Incircle</translation>
    </message>
    <message>
        <source>Inkreismittelpunkt</source>
        <translation>Incentre</translation>
    </message>
    <message>
        <source>Schwerpunkt</source>
        <translation>Centroid</translation>
    </message>
    <message>
        <source>Höhenschnittpunkt</source>
        <translation>Orthocentre</translation>
    </message>
    <message>
        <source>Ecke %1</source>
        <translation>Vertex %1</translation>
    </message>
    <message>
        <source>Seite %1</source>
        <translation>Side %1</translation>
    </message>
    <message>
        <source>Seite a (verlängert)</source>
        <translation>Side a (extended)</translation>
    </message>
    <message>
        <source>Seite b (verlängert)</source>
        <translation>Side b (extended)</translation>
    </message>
    <message>
        <source>Seite c (verlängert)</source>
        <translation>Side c (extended)</translation>
    </message>
</context>
<context>
    <name>TriLinFenster</name>
    <message>
        <source>Trilinear -&gt; Kartesisch</source>
        <translation>Trilinear -&gt; Cartesian</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>      Trilineare Koordinaten: </source>
        <translation>      Trilinear coordinates: </translation>
    </message>
</context>
<context>
    <name>WasGiltFenster</name>
    <message>
        <source>Ende</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Was gilt für %1?</source>
        <translation>What holds for %1?</translation>
    </message>
</context>
<context>
    <name>ZoomFenster</name>
    <message>
        <source>Zeichnung</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom factor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
