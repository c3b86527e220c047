<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>vorn::Choices</name>
    <message>
        <source>H.264 (most compatible)</source>
        <translation>H.264 (le plus compatible)</translation>
    </message>
    <message>
        <source>Any (best available)</source>
        <translation>Indifférent (le meilleur disponible)</translation>
    </message>
    <message>
        <source>96 kbps</source>
        <translation>96 kbps</translation>
    </message>
    <message>
        <source>128 kbps</source>
        <translation>128 kbps</translation>
    </message>
    <message>
        <source>192 kbps</source>
        <translation>192 kbps</translation>
    </message>
    <message>
        <source>256 kbps</source>
        <translation>256 kbps</translation>
    </message>
    <message>
        <source>320 kbps</source>
        <translation>320 kbps</translation>
    </message>
    <message>
        <source>Best available</source>
        <translation>Meilleure disponible</translation>
    </message>
    <message>
        <source>AAC (most compatible)</source>
        <translation>AAC (le plus compatible)</translation>
    </message>
    <message>
        <source>Opus (best quality)</source>
        <translation>Opus (meilleure qualité)</translation>
    </message>
</context>
<context>
    <name>vorn::ContentOptions</name>
    <message>
        <source>Give the address of a SponsorBlock server, such as %1.</source>
        <translation>Indiquez l&apos;adresse d&apos;un serveur SponsorBlock, par exemple %1.</translation>
    </message>
    <message>
        <source>That isn&apos;t a web address - it should start with https:// and name a server.</source>
        <translation>Ce n&apos;est pas une adresse web&#xa0;: elle doit commencer par https:// et indiquer un serveur.</translation>
    </message>
    <message>
        <source>subtitles all</source>
        <translation>tous les sous-titres</translation>
    </message>
    <message>
        <source>subtitles %1</source>
        <translation>sous-titres %1</translation>
    </message>
    <message>
        <source>subtitles all as SRT</source>
        <translation>tous les sous-titres en SRT</translation>
    </message>
    <message>
        <source>subtitles %1 as SRT</source>
        <translation>sous-titres %1 en SRT</translation>
    </message>
    <message>
        <source>subtitles all as VTT</source>
        <translation>tous les sous-titres en VTT</translation>
    </message>
    <message>
        <source>subtitles %1 as VTT</source>
        <translation>sous-titres %1 en VTT</translation>
    </message>
    <message>
        <source>tags and cover</source>
        <translation>métadonnées et pochette</translation>
    </message>
    <message>
        <source>no tags</source>
        <translation>sans métadonnées</translation>
    </message>
    <message>
        <source>split by chapters</source>
        <translation>découpé par chapitre</translation>
    </message>
    <message>
        <source>SponsorBlock marked</source>
        <translation>SponsorBlock marqué</translation>
    </message>
    <message>
        <source>SponsorBlock removed</source>
        <translation>SponsorBlock supprimé</translation>
    </message>
    <message>
        <source>subtitles %1 kept beside the file: they could not be put into it</source>
        <translation>sous-titres %1 gardés à côté du fichier&#xa0;: impossible de les y intégrer</translation>
    </message>
    <message>
        <source>subtitles: %1</source>
        <translation>sous-titres&#xa0;: %1</translation>
    </message>
    <message>
        <source>subtitles beside the file: %1</source>
        <translation>sous-titres à côté du fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>removed %1 of SponsorBlock segments</source>
        <translation>segments SponsorBlock supprimés (%1)</translation>
    </message>
    <message>
        <source>no chapters to split by</source>
        <translation>aucun chapitre pour découper</translation>
    </message>
    <message>
        <source>split into 1 chapter</source>
        <translation>découpé en 1 chapitre</translation>
    </message>
    <message numerus="yes">
        <source>split into %n chapters</source>
        <translation>
            <numerusform>découpé en %n chapitre</numerusform>
            <numerusform>découpé en %n chapitres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vorn::ContentSection</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Mark them as chapters</source>
        <translation>Les marquer comme chapitres</translation>
    </message>
    <message>
        <source>Remove them</source>
        <translation>Les supprimer</translation>
    </message>
    <message>
        <source>Into the file</source>
        <translation>Dans le fichier</translation>
    </message>
    <message>
        <source>Beside it, as SRT</source>
        <translation>À côté, en SRT</translation>
    </message>
    <message>
        <source>Beside it, as VTT</source>
        <translation>À côté, en VTT</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, automatic</source>
        <translation>%1, automatique</translation>
    </message>
</context>
<context>
    <name>vorn::CookieFile</name>
    <message>
        <source>That cookies file isn&apos;t there any more - choose it again.</source>
        <translation>Ce fichier de cookies n&apos;existe plus – choisissez-le à nouveau.</translation>
    </message>
    <message>
        <source>That cookies file can&apos;t be read - check that you may open it.</source>
        <translation>Ce fichier de cookies est illisible – vérifiez que vous avez le droit de l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>That file is far too big to be a cookies file.</source>
        <translation>Ce fichier est bien trop gros pour être un fichier de cookies.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Netscape cookies file - export one with a cookies.txt browser extension.</source>
        <translation>Ce n&apos;est pas un fichier de cookies Netscape – exportez-en un avec une extension de navigateur cookies.txt.</translation>
    </message>
    <message>
        <source>That cookies file holds no cookies - export it again while you are signed in.</source>
        <translation>Ce fichier de cookies ne contient aucun cookie – exportez-le à nouveau en étant connecté.</translation>
    </message>
</context>
<context>
    <name>vorn::DesktopNotifier</name>
    <message>
        <source>Downloaded: %1</source>
        <translation>Téléchargé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Échec du téléchargement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadForm</name>
    <message>
        <source>Video URL</source>
        <translation>URL de la vidéo</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>No video loaded</source>
        <translation>Aucune vidéo chargée</translation>
    </message>
    <message>
        <source>Video title</source>
        <translation>Titre de la vidéo</translation>
    </message>
    <message>
        <source>Paste a link and press Load</source>
        <translation>Collez un lien et cliquez sur Charger</translation>
    </message>
    <message>
        <source>Uploader and length</source>
        <translation>Auteur et durée</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Qualité vidéo</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Codec vidéo</translation>
    </message>
    <message>
        <source>Audio quality</source>
        <translation>Qualité audio</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Codec audio</translation>
    </message>
    <message>
        <source>Audio only (no video)</source>
        <translation>Audio seul (sans vidéo)</translation>
    </message>
    <message>
        <source>Cut out a section - drag the handles</source>
        <translation>Extraire un passage – faites glisser les poignées</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>Vidéo entière</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Load a video to trim it</source>
        <translation>Chargez une vidéo pour la découper</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Passage</translation>
    </message>
    <message>
        <source>Estimated size</source>
        <translation>Taille estimée</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>Videos in the playlist</source>
        <translation>Vidéos de la playlist</translation>
    </message>
    <message>
        <source>Download 1 video</source>
        <translation>Télécharger 1 vidéo</translation>
    </message>
    <message numerus="yes">
        <source>Download %n videos</source>
        <translation>
            <numerusform>Télécharger %n vidéo</numerusform>
            <numerusform>Télécharger %n vidéos</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled playlist</source>
        <translation>Playlist sans titre</translation>
    </message>
    <message>
        <source>Playlist · 1 video</source>
        <translation>Playlist · 1 vidéo</translation>
    </message>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>Playlist · %n vidéo</numerusform>
            <numerusform>Playlist · %n vidéos</numerusform>
        </translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>pas d&apos;image</translation>
    </message>
    <message>
        <source>%1 long</source>
        <translation>durée %1</translation>
    </message>
    <message>
        <source>no preview frames for this one</source>
        <translation>pas d&apos;images d&apos;aperçu pour cette vidéo</translation>
    </message>
    <message>
        <source>not available for this video</source>
        <translation>non disponible pour cette vidéo</translation>
    </message>
    <message>
        <source>FLAC and WAV keep every bit, so there is no bitrate to choose</source>
        <translation>FLAC et WAV conservent chaque bit, il n&apos;y a donc pas de débit à choisir</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadQueue</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>The download queue could not be read; it starts empty.</source>
        <translation>La file de téléchargement n&apos;a pas pu être lue&#xa0;; elle repart vide.</translation>
    </message>
    <message>
        <source>The download queue could not be read and was set aside as %1; it starts empty.</source>
        <translation>La file de téléchargement n&apos;a pas pu être lue et a été mise de côté sous %1&#xa0;; elle repart vide.</translation>
    </message>
    <message>
        <source>1 saved download could not be read.</source>
        <translation>1 téléchargement enregistré n&apos;a pas pu être lu.</translation>
    </message>
    <message numerus="yes">
        <source>%n saved downloads could not be read.</source>
        <translation>
            <numerusform>%n téléchargement enregistré n&apos;a pas pu être lu.</numerusform>
            <numerusform>%n téléchargements enregistrés n&apos;ont pas pu être lus.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 saved download could not be read; the queue file was kept as %1.</source>
        <translation>1 téléchargement enregistré n&apos;a pas pu être lu&#xa0;; le fichier de la file a été conservé sous %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n saved downloads could not be read; the queue file was kept as %1.</source>
        <translation>
            <numerusform>%n téléchargement enregistré n&apos;a pas pu être lu&#xa0;; le fichier de la file a été conservé sous %1.</numerusform>
            <numerusform>%n téléchargements enregistrés n&apos;ont pas pu être lus&#xa0;; le fichier de la file a été conservé sous %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Démarrage...</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadsPanel</name>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>stopping</source>
        <translation>arrêt en cours</translation>
    </message>
    <message>
        <source>paused at %1</source>
        <translation>en pause à %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <source>%1 at a time</source>
        <translation>%1 à la fois</translation>
    </message>
    <message>
        <source>Resume at start: on</source>
        <translation>Reprise au démarrage&#xa0;: oui</translation>
    </message>
    <message>
        <source>Resume at start: off</source>
        <translation>Reprise au démarrage&#xa0;: non</translation>
    </message>
    <message>
        <source>Nothing here yet. Downloads you start appear in this list.</source>
        <translation>Rien pour l&apos;instant. Les téléchargements que vous lancez apparaissent dans cette liste.</translation>
    </message>
</context>
<context>
    <name>vorn::EngineFind</name>
    <message>
        <source>yt-dlp: not found</source>
        <translation>yt-dlp&#xa0;: introuvable</translation>
    </message>
    <message>
        <source>yt-dlp %1 (kept up to date by %2)</source>
        <translation>yt-dlp %1 (tenu à jour par %2)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (beside the program)</source>
        <translation>yt-dlp %1 (à côté du programme)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (system package)</source>
        <translation>yt-dlp %1 (paquet système)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (found on PATH)</source>
        <translation>yt-dlp %1 (trouvé dans le PATH)</translation>
    </message>
    <message>
        <source>JavaScript runtime: none (some YouTube videos may not load)</source>
        <translation>Environnement JavaScript&#xa0;: aucun (certaines vidéos YouTube risquent de ne pas se charger)</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1 (kept up to date)</source>
        <translation>Environnement JavaScript&#xa0;: %1 (tenu à jour)</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1</source>
        <translation>Environnement JavaScript&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>vorn::EngineKeeper</name>
    <message>
        <source>yt-dlp is being updated already.</source>
        <translation>yt-dlp est déjà en cours de mise à jour.</translation>
    </message>
    <message>
        <source>yt-dlp will be updated when the download has finished.</source>
        <translation>yt-dlp sera mis à jour à la fin du téléchargement.</translation>
    </message>
    <message>
        <source>Updating yt-dlp...</source>
        <translation>Mise à jour de yt-dlp...</translation>
    </message>
</context>
<context>
    <name>vorn::EngineUpdate</name>
    <message>
        <source>%1 updated to %2</source>
        <translation>%1 mis à jour vers %2</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <translation>%1 est à jour</translation>
    </message>
    <message>
        <source>%1 is up to date (%2)</source>
        <translation>%1 est à jour (%2)</translation>
    </message>
    <message>
        <source>%1 was not updated: %2</source>
        <translation>%1 n&apos;a pas été mis à jour&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>vorn::EntryPicker</name>
    <message>
        <source>Videos in the playlist</source>
        <translation>Vidéos de la playlist</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <translation>%1 sur %2 sélectionnées</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>indisponible</translation>
    </message>
    <message>
        <source>Untitled video</source>
        <translation>Vidéo sans titre</translation>
    </message>
    <message>
        <source>unavailable: private or removed by the site</source>
        <translation>indisponible&#xa0;: privée ou supprimée par le site</translation>
    </message>
</context>
<context>
    <name>vorn::Estimate</name>
    <message>
        <source>audio only</source>
        <translation>audio seul</translation>
    </message>
    <message>
        <source>Download size: roughly %1 MB     (%2, %3 section)</source>
        <translation>Taille du téléchargement&#xa0;: environ %1 Mo     (%2, passage de %3)</translation>
    </message>
    <message>
        <source>Download size: ~%1 MB     (%2, whole video)</source>
        <translation>Taille du téléchargement&#xa0;: ~%1 Mo     (%2, vidéo entière)</translation>
    </message>
    <message>
        <source>Estimated size: unavailable</source>
        <translation>Taille estimée&#xa0;: indisponible</translation>
    </message>
    <message>
        <source>Estimated size: load a video first</source>
        <translation>Taille estimée&#xa0;: chargez d&apos;abord une vidéo</translation>
    </message>
    <message>
        <source>Download size: ~%1 MB     (%2, %3 without SponsorBlock segments)</source>
        <translation>Taille du téléchargement : ~%1 Mo     (%2, %3 sans les segments SponsorBlock)</translation>
    </message>
</context>
<context>
    <name>vorn::Failures</name>
    <message>
        <source>The browser keeps its cookies locked while it runs - close the browser and try again.</source>
        <translation>Le navigateur verrouille ses cookies tant qu&apos;il est ouvert – fermez le navigateur et réessayez.</translation>
    </message>
    <message>
        <source>The browser&apos;s cookies are locked with a key this program can&apos;t reach - use Firefox or a cookies file instead.</source>
        <translation>Les cookies du navigateur sont protégés par une clé inaccessible à ce programme – utilisez plutôt Firefox ou un fichier de cookies.</translation>
    </message>
    <message>
        <source>That browser profile isn&apos;t there any more - choose another in Options.</source>
        <translation>Ce profil de navigateur n&apos;existe plus – choisissez-en un autre dans les Options.</translation>
    </message>
    <message>
        <source>The cookies file can&apos;t be read as one - export it again or choose another in Options.</source>
        <translation>Ce fichier n&apos;est pas lisible comme fichier de cookies – exportez-le à nouveau ou choisissez-en un autre dans les Options.</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot, which a signed-in browser shows.</source>
        <translation>Le site veut s&apos;assurer que vous n&apos;êtes pas un robot, ce que montre un navigateur connecté.</translation>
    </message>
    <message>
        <source>That video is age-restricted, so it needs a signed-in browser.</source>
        <translation>Cette vidéo est soumise à une limite d&apos;âge, elle nécessite donc un navigateur connecté.</translation>
    </message>
    <message>
        <source>That video is for the channel&apos;s members, so it needs their signed-in browser.</source>
        <translation>Cette vidéo est réservée aux membres de la chaîne, elle nécessite donc le navigateur connecté d&apos;un membre.</translation>
    </message>
    <message>
        <source>That video is private, so only an account allowed to see it can load it.</source>
        <translation>Cette vidéo est privée, seul un compte autorisé à la voir peut donc la charger.</translation>
    </message>
    <message>
        <source>That video is blocked in this country.</source>
        <translation>Cette vidéo est bloquée dans ce pays.</translation>
    </message>
    <message>
        <source>That quality isn&apos;t offered for this video.</source>
        <translation>Cette qualité n&apos;est pas proposée pour cette vidéo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find a video there - this engine version doesn&apos;t support that site.</source>
        <translation>Aucune vidéo trouvée à cette adresse – cette version du moteur ne prend pas en charge ce site.</translation>
    </message>
    <message>
        <source>That video needs a sign-in, so it can&apos;t be read without a signed-in browser.</source>
        <translation>Cette vidéo nécessite une connexion, elle ne peut donc pas être lue sans navigateur connecté.</translation>
    </message>
    <message>
        <source>That video isn&apos;t available any more.</source>
        <translation>Cette vidéo n&apos;est plus disponible.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the site. Check your internet connection and try again.</source>
        <translation>Impossible de joindre le site. Vérifiez votre connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load that link: %1</source>
        <translation>Impossible de charger ce lien&#xa0;: %1</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like a link. Paste a full web address.</source>
        <translation>Ceci ne ressemble pas à un lien. Collez une adresse web complète.</translation>
    </message>
</context>
<context>
    <name>vorn::GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Sites that want a signed-in user read the cookies of the browser you pick, where the browser keeps them.</source>
        <translation>Pour les sites qui exigent une connexion, les cookies du navigateur choisi sont lus là où il les conserve.</translation>
    </message>
    <message>
        <source>Sign in with</source>
        <translation>Se connecter avec</translation>
    </message>
    <message>
        <source>When the window comes to the front with a new link on the clipboard, the status line offers to load it.</source>
        <translation>Si le presse-papiers contient un nouveau lien quand la fenêtre passe au premier plan, la ligne d&apos;état propose de le charger.</translation>
    </message>
    <message>
        <source>Offer a link I copy</source>
        <translation>Proposer les liens copiés</translation>
    </message>
</context>
<context>
    <name>vorn::InFileSection</name>
    <message>
        <source>Chapters, tags and cover art</source>
        <translation>Chapitres, métadonnées et pochette</translation>
    </message>
    <message>
        <source>The site&apos;s chapters, the title, uploader, date and description, and the thumbnail as the cover.</source>
        <translation>Les chapitres du site, le titre, l&apos;auteur, la date et la description, et la miniature comme pochette.</translation>
    </message>
    <message>
        <source>Add them to audio files</source>
        <translation>Les ajouter aux fichiers audio</translation>
    </message>
    <message>
        <source>Add them to video files</source>
        <translation>Les ajouter aux fichiers vidéo</translation>
    </message>
    <message>
        <source>One file per chapter, named with its number and title, in a folder named after the video.</source>
        <translation>Un fichier par chapitre, nommé d&apos;après son numéro et son titre, dans un dossier au nom de la vidéo.</translation>
    </message>
    <message>
        <source>Split by chapters</source>
        <translation>Découper par chapitre</translation>
    </message>
</context>
<context>
    <name>vorn::InfoPanel</name>
    <message>
        <source>Paste a link, preview it, trim it to the part you want, and download it at the quality and codec you pick.</source>
        <translation>Collez un lien, prévisualisez la vidéo, gardez-en la partie voulue et téléchargez-la dans la qualité et le codec de votre choix.</translation>
    </message>
    <message>
        <source>This is not a downloader for any URL.</source>
        <translation>Ce n&apos;est pas un outil qui télécharge n&apos;importe quelle URL.</translation>
    </message>
    <message>
        <source>Links are read through yt-dlp, which supports around 1800 media sites: YouTube, Vimeo, Twitch, Reddit, TikTok, SoundCloud and many more.</source>
        <translation>Les liens sont lus par yt-dlp, qui prend en charge environ 1800 sites de médias&#xa0;: YouTube, Vimeo, Twitch, Reddit, TikTok, SoundCloud et bien d&apos;autres.</translation>
    </message>
    <message>
        <source>A direct link to a file, like a .zip or a PDF, is not something it can take. If a link is not one it can read, it says so instead of trying anyway.</source>
        <translation>Un lien direct vers un fichier, comme un .zip ou un PDF, n&apos;est pas accepté. Si le programme ne peut pas lire un lien, il le dit au lieu d&apos;essayer quand même.</translation>
    </message>
    <message>
        <source>Notify when a download ends</source>
        <translation>Notifier à la fin d&apos;un téléchargement</translation>
    </message>
    <message>
        <source>Update automatically</source>
        <translation>Mettre à jour automatiquement</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Mettre à jour maintenant</translation>
    </message>
</context>
<context>
    <name>vorn::Job</name>
    <message>
        <source>Failed: %1</source>
        <translation>Échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>Downloading... %1</source>
        <translation>Téléchargement... %1</translation>
    </message>
    <message>
        <source>Merging / converting...</source>
        <translation>Fusion / conversion...</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>Done - %1 cut %2-%3, cut exactly, re-encoded only at the ends</source>
        <translation>Terminé – %1, passage %2-%3, coupe exacte, réencodé seulement aux extrémités</translation>
    </message>
    <message>
        <source>Done - %1 cut %2-%3, re-encoded for an exact cut</source>
        <translation>Terminé – %1, passage %2-%3, réencodé pour une coupe exacte</translation>
    </message>
    <message>
        <source>Done - audio saved to %1</source>
        <translation>Terminé – audio enregistré dans %1</translation>
    </message>
    <message>
        <source>%1p was the highest available for this codec</source>
        <translation>%1p était la meilleure résolution disponible pour ce codec</translation>
    </message>
    <message>
        <source>Done - %1   video: %2   audio: %3</source>
        <translation>Terminé – %1   vidéo&#xa0;: %2   audio&#xa0;: %3</translation>
    </message>
    <message>
        <source>no folder to save into</source>
        <translation>aucun dossier où enregistrer</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>un fichier portant ce nom est déjà là</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Démarrage...</translation>
    </message>
    <message>
        <source>That quality isn&apos;t offered for this video - trying %1p instead.</source>
        <translation>Cette qualité n&apos;est pas proposée pour cette vidéo – essai en %1p à la place.</translation>
    </message>
    <message>
        <source>yt-dlp finished without reporting a saved file</source>
        <translation>yt-dlp s&apos;est terminé sans signaler de fichier enregistré</translation>
    </message>
    <message>
        <source>the saved file is missing: %1</source>
        <translation>le fichier enregistré est introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cutting...</source>
        <translation>Découpe...</translation>
    </message>
    <message>
        <source>the file was saved outside the chosen folder: %1</source>
        <translation>le fichier a été enregistré hors du dossier choisi&#xa0;: %1</translation>
    </message>
    <message>
        <source>SponsorBlock could not be reached: no segments were marked or removed</source>
        <translation>SponsorBlock est injoignable&#xa0;: aucun segment n’a été marqué ni supprimé</translation>
    </message>
</context>
<context>
    <name>vorn::JobText</name>
    <message>
        <source>audio %1</source>
        <translation>audio %1</translation>
    </message>
    <message>
        <source>cut %1-%2</source>
        <translation>passage %1-%2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>reste %1</translation>
    </message>
    <message>
        <source>%1 MB/s</source>
        <translation>%1 Mo/s</translation>
    </message>
    <message>
        <source>%1 KB/s</source>
        <translation>%1 Ko/s</translation>
    </message>
    <message>
        <source>queued</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
</context>
<context>
    <name>vorn::LanguageSection</name>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The program speaks the language you pick from its next start.</source>
        <translation>Le programme utilisera la langue choisie dès son prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>vorn::Links</name>
    <message>
        <source>&quot;%1&quot; is not a link the program can load.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un lien que le programme peut charger.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>%1 is too large to be a file of links.</source>
        <translation>%1 est trop volumineux pour être un fichier de liens.</translation>
    </message>
    <message>
        <source>%1 is not a link or a file of links.</source>
        <translation>%1 n&apos;est ni un lien ni un fichier de liens.</translation>
    </message>
    <message>
        <source>There is no link in %1.</source>
        <translation>%1 ne contient aucun lien.</translation>
    </message>
    <message>
        <source>There is no link in what was dropped.</source>
        <translation>Ce qui a été déposé ne contient aucun lien.</translation>
    </message>
</context>
<context>
    <name>vorn::MainWindow</name>
    <message>
        <source>Loads and downloads no longer sign in.</source>
        <translation>Les chargements et téléchargements se font désormais sans connexion.</translation>
    </message>
    <message>
        <source>Loads and downloads sign in with %1 from now on.</source>
        <translation>Les chargements et téléchargements se connectent désormais avec %1.</translation>
    </message>
    <message>
        <source>Choose a cookies file</source>
        <translation>Choisir un fichier de cookies</translation>
    </message>
    <message>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>Fichiers de cookies (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source> Update the engine</source>
        <translation> Mettre à jour le moteur</translation>
    </message>
    <message>
        <source>Load the copied link</source>
        <translation>Charger le lien copié</translation>
    </message>
    <message>
        <source>There is no link to drop here</source>
        <translation>Aucun lien à déposer ici</translation>
    </message>
    <message>
        <source>Drop to load the link</source>
        <translation>Déposez pour charger le lien</translation>
    </message>
    <message>
        <source>Loaded. This video is in a playlist - click to load the whole list</source>
        <translation>Chargé. Cette vidéo fait partie d&apos;une playlist – cliquez pour charger toute la liste</translation>
    </message>
    <message>
        <source>The program is already open in another window; downloads started here are not kept for next time.</source>
        <translation>Le programme est déjà ouvert dans une autre fenêtre&#xa0;; les téléchargements lancés ici ne seront pas conservés pour la prochaine fois.</translation>
    </message>
    <message>
        <source>Version %1 is available - click to download</source>
        <translation>La version %1 est disponible – cliquez pour la télécharger</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message numerus="yes">
        <source>Downloads, %n under way</source>
        <translation>
            <numerusform>Téléchargements, %n en cours</numerusform>
            <numerusform>Téléchargements, %n en cours</numerusform>
        </translation>
    </message>
    <message>
        <source>No URL</source>
        <translation>Aucune URL</translation>
    </message>
    <message>
        <source>Paste a link first.</source>
        <translation>Collez d&apos;abord un lien.</translation>
    </message>
    <message numerus="yes">
        <source>Drop to queue %n links</source>
        <translation>
            <numerusform>Déposez pour ajouter %n lien à la file</numerusform>
            <numerusform>Déposez pour ajouter %n liens à la file</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy works: a test page came through it.</source>
        <translation>Le proxy fonctionne&#xa0;: une page de test est passée par lui.</translation>
    </message>
    <message>
        <source>Nothing came through the proxy: %1</source>
        <translation>Rien n&apos;est passé par le proxy&#xa0;: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the language, so the program starts in the one it speaks now.</source>
        <translation>Impossible d&apos;enregistrer la langue&#xa0;: le programme démarrera dans celle qu&apos;il parle maintenant.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the options, so the change holds only until the program closes.</source>
        <translation>Impossible d&apos;enregistrer les options&#xa0;: la modification ne vaut que jusqu&apos;à la fermeture du programme.</translation>
    </message>
</context>
<context>
    <name>vorn::NameSection</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Uploader</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Playlist index</source>
        <translation>N° dans la playlist</translation>
    </message>
    <message>
        <source>Playlist title</source>
        <translation>Titre de la playlist</translation>
    </message>
    <message>
        <source>{%1} isn&apos;t a field; the fields are %2.</source>
        <translation>{%1} n&apos;est pas un champ&#xa0;; les champs sont %2.</translation>
    </message>
    <message>
        <source>Each { needs its }, around one of the fields.</source>
        <translation>Chaque { doit avoir sa }, autour d&apos;un des champs.</translation>
    </message>
    <message>
        <source>A name can&apos;t start at another folder: files always go into the folder you chose.</source>
        <translation>Un nom ne peut pas partir d&apos;un autre dossier&#xa0;: les fichiers vont toujours dans le dossier choisi.</translation>
    </message>
    <message>
        <source>A name can&apos;t hold a folder of dots, which would lead out of the folder you chose.</source>
        <translation>Un nom ne peut pas contenir de dossier fait de points, qui sortirait du dossier choisi.</translation>
    </message>
    <message>
        <source>A / needs a folder name on both sides.</source>
        <translation>Un / doit avoir un nom de dossier de chaque côté.</translation>
    </message>
    <message>
        <source>A name needs {title} or {id}, so that each video gets a file of its own.</source>
        <translation>Un nom doit contenir {title} ou {id}, pour que chaque vidéo ait son propre fichier.</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Noms de fichiers</translation>
    </message>
    <message>
        <source>Fields in braces take the video&apos;s own values; a / makes a folder inside the chosen one.</source>
        <translation>Les champs entre accolades prennent les valeurs de la vidéo&#xa0;; un / crée un sous-dossier dans le dossier choisi.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Put in %1</source>
        <translation>Insérer %1</translation>
    </message>
    <message>
        <source>Load a video to see the name it would get.</source>
        <translation>Chargez une vidéo pour voir le nom qu&apos;elle recevrait.</translation>
    </message>
    <message>
        <source>The loaded video would be saved as %1</source>
        <translation>La vidéo chargée serait enregistrée sous %1</translation>
    </message>
</context>
<context>
    <name>vorn::NativeHost</name>
    <message>
        <source>The message was cut off.</source>
        <translation>Le message a été tronqué.</translation>
    </message>
    <message>
        <source>The message is larger than a link can be.</source>
        <translation>Le message est plus long qu&apos;un lien ne peut l&apos;être.</translation>
    </message>
    <message>
        <source>The message is not a JSON object.</source>
        <translation>Le message n&apos;est pas un objet JSON.</translation>
    </message>
    <message>
        <source>The message holds no link the program can load.</source>
        <translation>Le message ne contient aucun lien que le programme peut charger.</translation>
    </message>
    <message>
        <source>The program could not be started.</source>
        <translation>Le programme n&apos;a pas pu démarrer.</translation>
    </message>
</context>
<context>
    <name>vorn::NetworkSection</name>
    <message>
        <source>%1 (measured best)</source>
        <translation>%1 (optimal d&apos;après les mesures)</translation>
    </message>
    <message>
        <source>A proxy address is a host and a port, as in socks5://127.0.0.1:1080.</source>
        <translation>Une adresse de proxy se compose d&apos;un hôte et d&apos;un port, par exemple socks5://127.0.0.1:1080.</translation>
    </message>
    <message>
        <source>The proxy&apos;s port is a number from 1 to 65535.</source>
        <translation>Le port du proxy est un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <source>A proxy that needs a user name and password can&apos;t be used yet: it would be kept in the clear.</source>
        <translation>Un proxy qui demande un nom d&apos;utilisateur et un mot de passe n&apos;est pas encore utilisable&#xa0;: ils seraient conservés en clair.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>For each download, in MB/s unless you write KB/s; empty for none.</source>
        <translation>Par téléchargement, en MB/s sauf si vous écrivez KB/s&#xa0;; vide pour aucune limite.</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Aucune limite</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Limite de vitesse</translation>
    </message>
    <message>
        <source>Write a speed from 10 KB/s to 10 GB/s, as in 2 MB/s or 500 KB/s.</source>
        <translation>Saisissez une vitesse de 10 KB/s à 10 GB/s, par exemple 2 MB/s ou 500 KB/s.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Test the proxy</source>
        <translation>Tester le proxy</translation>
    </message>
    <message>
        <source>Write a proxy&apos;s address to test it.</source>
        <translation>Saisissez l&apos;adresse d&apos;un proxy pour le tester.</translation>
    </message>
    <message>
        <source>For videos a site serves in many small pieces: several at once hide the wait before each.</source>
        <translation>Pour les vidéos qu&apos;un site envoie en nombreux petits morceaux&#xa0;: en charger plusieurs à la fois masque l&apos;attente avant chacun.</translation>
    </message>
    <message>
        <source>Fragments at once</source>
        <translation>Fragments simultanés</translation>
    </message>
    <message>
        <source>Trying the proxy...</source>
        <translation>Test du proxy...</translation>
    </message>
    <message>
        <source>A proxy address starts with http:// or socks5://.</source>
        <translation>Une adresse de proxy commence par http:// ou socks5://.</translation>
    </message>
    <message>
        <source>Add the proxy&apos;s port after a colon, as in socks5://127.0.0.1:1080.</source>
        <translation>Ajoutez le port du proxy après un deux-points, par exemple socks5://127.0.0.1:1080.</translation>
    </message>
    <message>
        <source>The media engine can&apos;t reach a proxy over https://, so give the proxy&apos;s http:// or socks5:// address.</source>
        <translation>Le moteur ne peut pas joindre un proxy en https://&#xa0;: indiquez l&apos;adresse http:// ou socks5:// du proxy.</translation>
    </message>
    <message>
        <source>http or socks5 with a host and a port; empty to connect directly.</source>
        <translation>http ou socks5 avec un hôte et un port ; vide pour une connexion directe.</translation>
    </message>
</context>
<context>
    <name>vorn::OptionsPanel</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>vorn::OutputOptions</name>
    <message>
        <source>named %1</source>
        <translation>nommé %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>au plus %1</translation>
    </message>
    <message>
        <source>through a proxy</source>
        <translation>via un proxy</translation>
    </message>
    <message>
        <source>1 fragment at once</source>
        <translation>1 fragment à la fois</translation>
    </message>
    <message numerus="yes">
        <source>%n fragments at once</source>
        <translation>
            <numerusform>%n fragment à la fois</numerusform>
            <numerusform>%n fragments à la fois</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vorn::OutputSection</name>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>MKV</source>
        <translation>MKV</translation>
    </message>
    <message>
        <source>WebM</source>
        <translation>WebM</translation>
    </message>
    <message>
        <source>As the audio codec</source>
        <translation>Selon le codec audio</translation>
    </message>
    <message>
        <source>M4A</source>
        <translation>M4A</translation>
    </message>
    <message>
        <source>FLAC (lossless)</source>
        <translation>FLAC (sans perte)</translation>
    </message>
    <message>
        <source>WAV (lossless)</source>
        <translation>WAV (sans perte)</translation>
    </message>
    <message>
        <source>OGG Vorbis</source>
        <translation>OGG Vorbis</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>MP4 plays everywhere and MKV holds any codec; WebM holds only VP9 or AV1 video with Opus audio, so the form&apos;s codecs must be those.</source>
        <translation>MP4 se lit partout et MKV accepte tous les codecs&#xa0;; WebM n&apos;accepte que la vidéo VP9 ou AV1 avec l&apos;audio Opus, les codecs du formulaire doivent donc être ceux-là.</translation>
    </message>
    <message>
        <source>Video container</source>
        <translation>Conteneur vidéo</translation>
    </message>
    <message>
        <source>For audio downloads. FLAC and WAV keep every bit, so the form&apos;s audio quality has nothing to choose for them.</source>
        <translation>Pour les téléchargements audio. FLAC et WAV conservent chaque bit, la qualité audio du formulaire n&apos;a donc rien à choisir pour eux.</translation>
    </message>
    <message>
        <source>Audio format</source>
        <translation>Format audio</translation>
    </message>
</context>
<context>
    <name>vorn::Playlist</name>
    <message>
        <source>1 video</source>
        <translation>1 vidéo</translation>
    </message>
    <message>
        <source>No videos picked</source>
        <translation>Aucune vidéo choisie</translation>
    </message>
    <message>
        <source>%1 known for %2</source>
        <translation>%1 (durée connue pour %2)</translation>
    </message>
</context>
<context>
    <name>vorn::QuitQuestion</name>
    <message>
        <source>1 download is still running. Stop it and quit?</source>
        <translation>1 téléchargement est encore en cours. L&apos;arrêter et quitter&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads are still running. Stop them and quit?</source>
        <translation>
            <numerusform>%n téléchargement est encore en cours. L&apos;arrêter et quitter&#xa0;?</numerusform>
            <numerusform>%n téléchargements sont encore en cours. Les arrêter et quitter&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Stop and quit</source>
        <translation>Arrêter et quitter</translation>
    </message>
    <message>
        <source>Keep downloading</source>
        <translation>Continuer à télécharger</translation>
    </message>
</context>
<context>
    <name>vorn::RangeSlider</name>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
</context>
<context>
    <name>vorn::Runner</name>
    <message>
        <source>yt-dlp is not installed. Put yt-dlp.exe beside this program, or install it with &quot;pip install yt-dlp&quot;.</source>
        <translation>yt-dlp n&apos;est pas installé. Placez yt-dlp.exe à côté de ce programme ou installez-le avec «&#xa0;pip install yt-dlp&#xa0;».</translation>
    </message>
    <message>
        <source>yt-dlp is not installed. Install it with your package manager (for example &quot;apt install yt-dlp&quot;).</source>
        <translation>yt-dlp n&apos;est pas installé. Installez-le avec votre gestionnaire de paquets (par exemple «&#xa0;apt install yt-dlp&#xa0;»).</translation>
    </message>
</context>
<context>
    <name>vorn::Screen</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>vorn::Session</name>
    <message>
        <source>Queued 1 link</source>
        <translation>1 lien ajouté à la file</translation>
    </message>
    <message>
        <source>That playlist is empty - there is nothing in it to download.</source>
        <translation>Cette playlist est vide – il n&apos;y a rien à télécharger.</translation>
    </message>
    <message>
        <source>Loading the playlist...</source>
        <translation>Chargement de la playlist...</translation>
    </message>
    <message>
        <source>Loading video info...</source>
        <translation>Chargement des infos de la vidéo...</translation>
    </message>
    <message>
        <source>Loaded. Drag the handles to trim, then Download.</source>
        <translation>Chargé. Faites glisser les poignées pour découper, puis cliquez sur Télécharger.</translation>
    </message>
    <message>
        <source>Loaded, but every video in this playlist is private or gone.</source>
        <translation>Chargé, mais toutes les vidéos de cette playlist sont privées ou supprimées.</translation>
    </message>
    <message>
        <source>Loaded. Pick the videos, then Download.</source>
        <translation>Chargé. Choisissez les vidéos, puis téléchargez-les.</translation>
    </message>
    <message>
        <source>Queued - it starts when a running download ends</source>
        <translation>Ajouté à la file – démarre dès qu&apos;un téléchargement en cours se termine</translation>
    </message>
    <message numerus="yes">
        <source>Queued %n links</source>
        <translation>
            <numerusform>%n lien ajouté à la file</numerusform>
            <numerusform>%n liens ajoutés à la file</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick at least one video first.</source>
        <translation>Choisissez d&apos;abord au moins une vidéo.</translation>
    </message>
    <message>
        <source>Queued %1 into the folder &quot;%2&quot;</source>
        <translation>Ajouté à la file&#xa0;: %1 dans le dossier «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>1 video</source>
        <translation>1 vidéo</translation>
    </message>
    <message numerus="yes">
        <source>%n videos</source>
        <translation>
            <numerusform>%n vidéo</numerusform>
            <numerusform>%n vidéos</numerusform>
        </translation>
    </message>
    <message>
        <source>WebM holds only VP9 or AV1 video: pick one of them as the video codec, or MP4 or MKV in Options.</source>
        <translation>WebM n&apos;accepte que la vidéo VP9 ou AV1&#xa0;: choisissez l&apos;un d&apos;eux comme codec vidéo, ou MP4 ou MKV dans les Options.</translation>
    </message>
    <message>
        <source>WebM holds only Opus audio: pick Opus as the audio codec, or MP4 or MKV in Options.</source>
        <translation>WebM n&apos;accepte que l&apos;audio Opus&#xa0;: choisissez Opus comme codec audio, ou MP4 ou MKV dans les Options.</translation>
    </message>
</context>
<context>
    <name>vorn::Settings</name>
    <message>
        <source>Your settings could not be read; defaults are in use.</source>
        <translation>Vos paramètres n&apos;ont pas pu être lus&#xa0;; les valeurs par défaut sont utilisées.</translation>
    </message>
    <message>
        <source>Your settings could not be read and were set aside as %1; defaults are in use.</source>
        <translation>Vos paramètres n&apos;ont pas pu être lus et ont été mis de côté sous %1&#xa0;; les valeurs par défaut sont utilisées.</translation>
    </message>
</context>
<context>
    <name>vorn::SignIn</name>
    <message>
        <source>Cookies file: %1</source>
        <translation>Fichier de cookies&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (introuvable)</translation>
    </message>
    <message>
        <source>the cookies file</source>
        <translation>le fichier de cookies</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>Try again signed in with %1</source>
        <translation>Réessayer connecté avec %1</translation>
    </message>
    <message>
        <source>Try again with a cookies file</source>
        <translation>Réessayer avec un fichier de cookies</translation>
    </message>
    <message>
        <source>Downloaded with the cookies file - click to keep signing in with it</source>
        <translation>Téléchargé avec le fichier de cookies – cliquez pour garder cette connexion</translation>
    </message>
    <message>
        <source>Loaded with the cookies file - click to keep signing in with it</source>
        <translation>Chargé avec le fichier de cookies – cliquez pour garder cette connexion</translation>
    </message>
    <message>
        <source>Downloaded signed in with %1 - click to keep signing in with it</source>
        <translation>Téléchargé en étant connecté avec %1 – cliquez pour garder cette connexion</translation>
    </message>
    <message>
        <source>Loaded signed in with %1 - click to keep signing in with it</source>
        <translation>Chargé en étant connecté avec %1 – cliquez pour garder cette connexion</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>A cookies file...</source>
        <translation>Un fichier de cookies...</translation>
    </message>
</context>
<context>
    <name>vorn::SponsorBlockSection</name>
    <message>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <source>Parts of YouTube videos that viewers marked as sponsors, reminders and the like.</source>
        <translation>Passages de vidéos YouTube que les spectateurs ont signalés comme sponsors, rappels, etc.</translation>
    </message>
    <message>
        <source>SponsorBlock segments</source>
        <translation>Segments SponsorBlock</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>SponsorBlock server</source>
        <translation>Serveur SponsorBlock</translation>
    </message>
    <message>
        <source>Sponsor</source>
        <translation>Sponsor</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>Autopromotion</translation>
    </message>
    <message>
        <source>Interaction reminder</source>
        <translation>Rappel d&apos;interaction</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Off-topic music</source>
        <translation>Musique hors sujet</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Remplissage</translation>
    </message>
</context>
<context>
    <name>vorn::StatusRow</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>vorn::SubtitlesSection</name>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>All the site&apos;s own</source>
        <translation>Tous ceux du site</translation>
    </message>
    <message>
        <source>not offered for this video</source>
        <translation>non proposés pour cette vidéo</translation>
    </message>
    <message>
        <source>Subtitle language</source>
        <translation>Langue des sous-titres</translation>
    </message>
    <message>
        <source>Subtitles go</source>
        <translation>Placer les sous-titres</translation>
    </message>
    <message>
        <source>The languages of the loaded video, the site&apos;s own first.</source>
        <translation>Les langues de la vidéo chargée, celles du site en premier.</translation>
    </message>
    <message>
        <source>Load a video to pick one of its languages.</source>
        <translation>Chargez une vidéo pour choisir l&apos;une de ses langues.</translation>
    </message>
    <message>
        <source>Where they go</source>
        <translation>Emplacement</translation>
    </message>
</context>
<context>
    <name>vorn::TitleButton</name>
    <message>
        <source>About this program</source>
        <translation>À propos de ce programme</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Passer au thème sombre</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Passer au thème clair</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
